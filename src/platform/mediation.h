#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"

namespace pinfall {

enum class BannerPosition { TOP = 1, BOTTOM = 2 };

// What the mediation network tells of one ad that was seen. Revenue is in US dollars.
struct MediationImpression {
  // "interstitial", "rewarded_video" or "banner".
  std::string adUnit;
  std::string placement;
  std::string adNetwork;
  std::string instanceName;
  std::optional<double> revenue;
  std::string precision;
  std::string country;
  std::optional<double> lifetimeRevenue;
};

// The client of the ad mediation network. Main thread only; notices arrive on a later frame.
class MediationNetwork {
 public:
  static constexpr int kDefaultBannerWidth = -1;

  virtual ~MediationNetwork() = default;

  virtual void SetConsent(bool consent) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual void TrackNetworkState(bool track) = 0;
  virtual void SetAdaptersDebug(bool enabled) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  // The network's own page for trying each kind of ad.
  virtual void LaunchTestSuite() = 0;

  virtual void LoadRewardedVideo() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  // Applies to the banners loaded from now on.
  virtual void SetAdaptiveBanner(bool adaptive, int customWidth) = 0;
  virtual void LoadBanner(BannerPosition position, const std::string& placement) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  Event<> onInitialized;
  Event<const MediationImpression&> onImpression;

  // `onRewarded` and `onClosed` may come in either order.
  struct RewardedNotices {
    Event<> onOpened, onClosed, onAvailable, onUnavailable, onShowFailed, onRewarded, onClicked, onLoadFailed,
        onReady;
  } rewarded;
  struct InterstitialNotices {
    Event<> onReady, onLoadFailed, onOpened, onClicked, onShowSucceeded, onShowFailed, onClosed;
  } interstitial;
  struct BannerNotices {
    // With a description of the ad, or of the error.
    Event<const std::string&> onLoaded, onLoadFailed;
    Event<> onClicked, onScreenPresented, onScreenDismissed, onLeftApplication;
  } banner;
};

}  // namespace pinfall
