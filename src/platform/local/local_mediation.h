#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "platform/local/local_service.h"
#include "platform/mediation.h"

namespace pinfall {

class TestAd;

// Serves the "Test ad" card and the test banner. While it is set to fail, nothing loads and a loaded ad fails
// to show; while the device is offline, nothing loads.
class LocalMediation : public MediationNetwork, public LocalService {
 public:
  // A failed banner load is reported this late, since its callers try again at once.
  static constexpr float kBannerFailureSeconds = 5;

  // What it was last told.
  struct Setup {
    std::optional<bool> consent;
    std::map<std::string, std::string> metaData;
    std::string userId;
    std::optional<std::string> appKey;
    bool tracksNetworkState = false;
    bool debugsAdapters = false;
    bool isPaused = false;
    bool isBannerAdaptive = false;
  } setup;

  void SetConsent(bool consent) override { setup.consent = consent; }
  void SetMetaData(const std::string& key, const std::string& value) override { setup.metaData[key] = value; }
  void SetUserId(const std::string& id) override { setup.userId = id; }
  void Init(const std::string& appKey) override;
  void TrackNetworkState(bool track) override { setup.tracksNetworkState = track; }
  void SetAdaptersDebug(bool enabled) override { setup.debugsAdapters = enabled; }
  void ValidateIntegration() override;
  void OnApplicationPause(bool paused) override { setup.isPaused = paused; }
  void LaunchTestSuite() override;

  void LoadRewardedVideo() override;
  bool IsRewardedVideoAvailable() const override { return hasRewardedVideo; }
  void ShowRewardedVideo(const std::string& placement) override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return hasInterstitial; }
  void ShowInterstitial(const std::string& placement) override;

  void SetAdaptiveBanner(bool adaptive, int /*customWidth*/) override { setup.isBannerAdaptive = adaptive; }
  // The banner stays hidden until it is displayed, which may be asked for before it has loaded.
  void LoadBanner(BannerPosition position, const std::string& placement) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

 private:
  bool CanLoad() const;
  bool CanShow(bool isLoaded) const;
  void RefreshBanner();
  // Both on a later frame.
  void Notify(const Event<>& notice) const;
  void ReportImpression(std::string adUnit, std::string placement, double revenue);

  bool hasRewardedVideo = false;
  bool hasInterstitial = false;
  Handle<TestAd> openAd;
  Handle<SceneObject> strip;
  bool wantsBanner = false;
  // The placement of a loaded banner that has not been seen yet.
  std::optional<std::string> unseenBanner;
  double lifetimeRevenue = 0;
};

}  // namespace pinfall
