#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "platform/mediation.h"

namespace pinfall {

enum class AdType : std::uint8_t { Interstitial, Reward, Banner };

// The context of an ad event.
struct FireEventAdsData {
  std::string connection;
  std::string location;
  int accumulatedCount = 0;
  std::string reward;
  std::string mediation;
};

// What every adapter of an ad network shares: the callbacks of the ad in progress, the wait for a rewarded
// video with its loading panel, and a log line for each notice. Game code talks to `AdsService` instead.
class AdsServiceBase : public Component {
 public:
  static constexpr std::string_view DEFAULT_LOADING_PATH = "AdService/AdLoading";

  // The packaged panel unless one is assigned.
  Template templateLoading;

  virtual std::string AdsName() const = 0;
  virtual std::string AppId() const = 0;
  virtual void Init();
  virtual void RegisterEvents() {}
  virtual bool IsAdReady(AdType /*type*/) const { return false; }

  // Replaces the callbacks of an earlier show. Each runs at most once.
  virtual void ShowRewardVideo(Action onWatched, Action onFailed, Action onClosed,
                               const FireEventAdsData& fireEventData);
  virtual void RequestReward() {}
  virtual void ShowReward() {}
  virtual void TryToIEShowRewardedAds();

  virtual void ShowInterstitial(Action successCallback, Action failCallback,
                                const FireEventAdsData& fireEventData, float timeout);
  virtual void RequestInterstitial() {}
  virtual void ShowInterstitial() {}
  virtual void TryToIEShowFullScreenAds();

  virtual void RequestBanner(BannerPosition position) { curBannerPosition = position; }
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual void DestroyBanner() {}

  // In debug mode every ad succeeds at once, without being shown.
  void SetDebugMode(bool value) { debugMode = value; }
  bool IsDebugMode() const { return debugMode; }
  // A panel that is shown hides by itself after half a minute.
  void ActiveAdLoading(bool isActive);
  // One line of the engine's log, at that level.
  void Log(std::string_view msg, LogLevel type) const;

 protected:
  void SetEventAdsData();
  void LoadRewardedLoadingPanel();

  virtual void OnInterstitialRequestCallback();
  virtual void OnInterstitialClosedCallback();
  virtual void OnInterstitialRequestSucceededCallback();
  virtual void OnInterstitialRequestFailedCallback();
  virtual void OnInterstitialReadyCallback();
  virtual void OnInterstitialLoadFailedCallback();
  virtual void OnInterstitialOpenedCallback();
  virtual void OnInterstitialShowSucceededCallback();
  virtual void OnInterstitialShowFailedCallback();
  virtual void OnInterstitialClickedCallback();

  virtual void OnBannerRequestSucceededCallback();
  virtual void OnBannerRequestFailedCallback();
  virtual void OnBannerAdsClickCallback();
  virtual void OnBannerShowCallback();

  virtual void OnRewardedVideoRequestCallback();
  virtual void OnRewardedVideoClickCallback();
  virtual void OnRewardedVideoReadyCallback();
  virtual void OnRewardedVideoNotReadyCallback();
  virtual void OnRewardedCallback();
  virtual void OnRewardedVideoOpenedCallback();
  virtual void OnRewardedVideoClosedCallback();
  virtual void OnRewardedVideoShowFailedCallback();

  FireEventAdsData currentEventAdsData;
  BannerPosition curBannerPosition = BannerPosition::BOTTOM;

 private:
  // Empties the callback first: it may start the next ad.
  static void RunAndClear(Action& callback);

  Routine ILazyShowVideo();
  Routine ILazyShowInterstitial();
  Routine IStartLoadingTimeout();

  Action onRewardedWatched;
  Action onRewardedFailed;
  Action onRewardedClosed;
  Action onInterstitalSuccessCallback;
  Action onInterstitalFailCallback;

  Handle<SceneObject> instanceLoading;
  RoutineHandle loadInterstitial;
  RoutineHandle loadVideoAds;
  RoutineHandle loadingTimeout;
  bool debugMode = false;
};

}  // namespace pinfall
