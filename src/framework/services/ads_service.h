#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/calendar.h"
#include "framework/services/ads_hooks.h"
#include "framework/services/ads_service_base.h"
#include "framework/utils/singleton.h"

namespace pinfall {

class AdsServiceIronSource;

// Where the game asks for ads. Until `Init`, and whenever a gate refuses, a request does nothing and calls
// nothing back. Callbacks may be empty; they can outlive the scene, so they must capture handles.
class AdsService : public SingletonMono<AdsService> {
 public:
  using Predicate = std::function<bool()>;

  static inline PerRun<AdsHooks> hooks;
  // Raised just before a full-screen ad.
  static inline PerRun<Event<>> OnShowAd;
  // Either refuses interstitials and banners when it is set and answers true; never rewarded videos.
  static inline PerRun<Predicate> IsDisableAds;
  static inline PerRun<Predicate> IsNoAds;
  // Counts as true while it is not set.
  static inline PerRun<Predicate> IsEnableAdaptiveBanner;

  // The adapter, assigned by the scene.
  Handle<AdsServiceBase> adsService;

  virtual void Init(bool consentValue);
  bool IsAdsInit() const { return isAdsInit; }

  // `onWatched` runs when the reward is earned, `onClosed` when the ad has gone, `onFailed` when none could
  // be shown. `placement` goes to the analytics, `adPlacement` to the network.
  void ShowRewardVideo(Action onWatched, Action onFailed = {}, Action onClosed = {},
                       const FireEventAdsData& fireEventData = {}, std::string placement = {},
                       std::string adPlacement = {});

  // Does not ask whether ads are disabled or removed.
  virtual bool IsInterstitialReady();
  // Succeeds when the ad is closed; fails when none is loaded.
  virtual void ShowInterstitial(Action successCallback = {}, Action failCallback = {},
                                const FireEventAdsData& fireEventData = {}, float timeout = 0,
                                std::string placement = {}, std::string adPlacement = {});

  void ShowBanner(std::string placement = {});
  void HideBanner();
  Routine IDelayShowBanner();

  void SetDebugMode(bool debugMode);
  void ActiveAdLoading(bool isActive);
  bool HasAdsServices(bool needLog = true) const;

  AdsServiceBase* Ads() const { return adsService.Get(); }
  // When an interstitial last passed the gates.
  std::optional<LocalTime> LastInterstitialAdsDateTime() const { return lastInterstitialAdsDateTime; }
  int InterstitialShowedCount() const { return interstitialShowedCount; }
  const std::string& CurrentAdPlacement() const { return currentAdPlacement; }
  const std::string& CurrentBannerAdPlacement() const { return currentBannerAdPlacement; }

 private:
  void ListenTo(AdsServiceIronSource& adapter);
  bool AllowsUnaskedAds() const;
  void BeginFullScreenAd(std::string placement, std::string adPlacement);
  void OnImpressionSuccessEvent(const MediationImpression& impression);

  bool isAdsInit = false;
  std::optional<LocalTime> lastInterstitialAdsDateTime;
  int interstitialShowedCount = 0;
  std::string currentPlacement;
  std::string currentAdPlacement;
  std::string currentBannerAdPlacement;
};

}  // namespace pinfall
