#pragma once

#include <optional>
#include <string>

#include "framework/services/ads_service_base.h"

namespace pinfall {

struct AdPlacement {
  std::string placement;
  std::string reward;
  int amount = 0;
};

// The adapter of the mediation network. It keeps one rewarded video, one interstitial and a banner loaded.
class AdsServiceIronSource : public AdsServiceBase {
 public:
  // The setting `mediationAppKey`.
  std::string androidAppKey;
  // The key for the other phone platform, which this build never starts.
  std::string iosAppKey;

  Event<const MediationImpression&> OnImpressionSuccessEvent;
  Event<> OnRewardLoadSuccess, OnRewardClick, OnRewardShowSuccess, OnRewardShowFail, OnRewardComplete;
  Event<> OnInterLoadSuccess, OnInterClick, OnInterShowSuccess, OnInterLoadFail;

  std::string AdsName() const override { return "IronSource"; }
  std::string AppId() const override { return androidAppKey; }
  void Init() override;
  bool IsAdReady(AdType type) const override;
  // The network pauses and resumes with the app by itself, so these have nothing to do.
  void PauseGame() {}
  void ResumeGame() {}

  void RequestReward() override;
  void ShowReward() override;
  void RequestInterstitial() override;
  using AdsServiceBase::ShowInterstitial;
  void ShowInterstitial() override;

  // Ignored while a load is under way.
  void RequestBanner(BannerPosition position) override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

 private:
  using Callback = void (AdsServiceIronSource::*)();

  void OnApplicationPause(bool paused) override;
  void OnInterstitialClosedCallback() override;
  void OnRewardedVideoClosedCallback() override;

  // Answers a notice of the network with a callback and then a hook; either may be null.
  void Relay(Event<>& notice, Callback callback, const Event<>* hook = nullptr);
  void ListenToRewarded();
  void ListenToInterstitial();
  void ListenToBanner();

  bool isRequestingBanner = false;
  // Owns the subscriptions to the network, so that a second `Init` can drop them all.
  std::optional<Tracked> listener;
};

}  // namespace pinfall
