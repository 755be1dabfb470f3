#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "platform/direct_ads.h"

namespace pinfall {

// The client of the direct ad network. It keeps one ad of each format loaded, and shows the app-open ad when
// the player returns to the game, unless that is a return from another ad, the store or the rating prompt.
class GoogleMobileAdsHelper : public Component {
 public:
  static inline Handle<GoogleMobileAdsHelper> instance;
  // Either refuses every ad when it is set and answers true.
  static inline PerRun<std::function<bool()>> IsDisableAds;
  static inline PerRun<std::function<bool()>> IsNoAds;

  std::string AOA_AdUnitId_Android;
  std::string AOA_AdUnitId_iOS;
  std::string IS_AdUnitId_Android;
  std::string IS_AdUnitId_iOS;
  // Those of the running platform.
  const std::string& AOA_AdUnitId() const;
  const std::string& IS_AdUnitId() const;

  // Starts the network, and loads the first ads when it is ready.
  static void Init();
  // Each of these makes the client skip its next show.
  static void OnShowAnyAd();
  static void DontShowNextCall();

  // A failed load is not retried.
  void LoadInterstitialAd();
  void LoadAOA();
  void ShowInterstitialAd(const std::string& placement);
  void ShowAOA();

 private:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

  // Uses up the marks that it finds.
  bool SkipsShow();
  void RegisterEventHandlers(DirectAd& ad);
  void RegisterAOAEventHandlers(DirectAd& ad);

  std::shared_ptr<DirectAd> _interstitialAd;
  std::shared_ptr<DirectAd> _appOpenAd;
  // This client showed an interstitial since the last resume.
  bool showedInterAd = false;
  // The ads service showed an ad since the last show request.
  bool adWasShow = false;
  bool dontShowNextCall = false;
};

}  // namespace pinfall
