/*
 * Stands between the game and the ad adapter: it checks the gates, remembers the placements, stops
 * the music, logs each step and passes the request on. The callbacks that reach the adapter are
 * wrapped, so that the music resumes after the game's own callback has run. Init must come before
 * any request for an ad, and it also ties the adapter's events to the analytics. The adapter reads
 * the placements back from this object, so they are stored before it is called.
 */
#include "framework/services/ads_service.h"

#include "engine/core/log.h"
#include "framework/services/ads_service_iron_source.h"
#include "framework/services/analytic_service.h"
#include "platform/platform.h"

namespace pinfall {
namespace {

constexpr float kBannerDelay = 0.5f;

void Run(const Action& callback) {
  if (callback) callback();
}

// A gate that is not set counts as not holding.
bool Holds(const AdsService::Predicate& gate) { return gate && gate(); }

void LogStep(const AdsHooks::StepNames& names) {
  AnalyticService::Log(names.appsFlyer, {}, ANALYTIC_MODULE::APPSFLYER);
  AnalyticService::Log(names.adjust, {}, ANALYTIC_MODULE::ADJUST);
  AnalyticService::Log(names.firebase, {}, ANALYTIC_MODULE::FIREBASE);
}

// Wraps empty callbacks too, so the music resumes even when the caller passed none. A rewarded ad
// that is watched and then closed runs two of these wrappers, so the resumeMusic hook must bear
// being called twice for one ad.
Action ThenResumeMusic(Action callback) {
  return [callback = std::move(callback)] {
    Run(callback);
    Run(AdsService::hooks->resumeMusic);
  };
}

}  // namespace

void AdsService::Init(bool consentValue) {
  if (adsService) {
    // Consent goes to the network before the adapter starts it and requests the first ads.
    Platform::Get<MediationNetwork>().SetConsent(consentValue);
    adsService->Init();
    if (auto* adapter = dynamic_cast<AdsServiceIronSource*>(Ads())) ListenTo(*adapter);
  }
  // Set even without an adapter, which is why the requests also ask HasAdsServices.
  isAdsInit = true;
}

void AdsService::ListenTo(AdsServiceIronSource& adapter) {
  // Dropping this object's earlier subscription first keeps it to one log entry per notice if the
  // adapter is listened to again. The name is captured as a bare pointer, so pass string literals.
  const auto report = [this](Event<>& step, const char* eventName) {
    step.RemoveAll(this);
    step.Add(this, [eventName] { AnalyticService::Log(eventName); });
  };
  adapter.OnImpressionSuccessEvent.Add(this, &AdsService::OnImpressionSuccessEvent);
  report(adapter.OnRewardLoadSuccess, "ads_reward_load");
  report(adapter.OnRewardClick, "ads_reward_click");
  report(adapter.OnRewardShowSuccess, "ads_reward_show_success");
  report(adapter.OnRewardShowFail, "ads_reward_show_fail");
  report(adapter.OnRewardComplete, "ads_reward_complete");
  report(adapter.OnInterLoadFail, "ads_inter_load_fail");
  report(adapter.OnInterLoadSuccess, "ads_inter_load_success");
  report(adapter.OnInterShowSuccess, "ads_inter_show");
  report(adapter.OnInterClick, "ads_inter_click");
}

void AdsService::OnImpressionSuccessEvent(const MediationImpression& impression) {
  // Without an analytics instance the game's logImpression hook is not called either.
  if (!AnalyticService::IsInstanceValid()) return;
  if (hooks->logImpression) hooks->logImpression(impression, currentPlacement);
  AnalyticService::Log("ad_impression",
                       {{"ad_platform", "ironSource"},
                        {"ad_source", impression.adNetwork},
                        {"ad_unit_name", impression.instanceName},
                        {"ad_format", impression.adUnit},
                        {"currency", "USD"},
                        {"value", impression.revenue ? EventValue(*impression.revenue) : EventValue()}});
  AnalyticService::LogAdRevenue({.adNetwork = impression.adNetwork,
                                 .adUnit = impression.adUnit,
                                 .placement = impression.placement,
                                 .revenue = impression.revenue});
}

// Stores the placements before the adapter is asked to show, because its show methods take no
// placement and read CurrentAdPlacement instead.
void AdsService::BeginFullScreenAd(std::string placement, std::string adPlacement) {
  OnShowAd->Raise();
  currentPlacement = std::move(placement);
  currentAdPlacement = std::move(adPlacement);
  Run(hooks->stopMusic);
}

void AdsService::ShowRewardVideo(Action onWatched, Action onFailed, Action onClosed,
                                 const FireEventAdsData& fireEventData, std::string placement,
                                 std::string adPlacement) {
  if (!isAdsInit || !HasAdsServices()) return;
  BeginFullScreenAd(std::move(placement), std::move(adPlacement));
  LogStep(hooks->rewardedShow);
  // This step is logged when the reward is earned, not when the video opens.
  const auto reward = [onWatched = std::move(onWatched)] {
    LogStep(hooks->rewardedDisplayed);
    Run(onWatched);
  };
  adsService->ShowRewardVideo(ThenResumeMusic(reward), ThenResumeMusic(std::move(onFailed)),
                              ThenResumeMusic(std::move(onClosed)), fireEventData);
}

bool AdsService::IsInterstitialReady() {
  return isAdsInit && HasAdsServices() && adsService->IsAdReady(AdType::Interstitial);
}

void AdsService::ShowInterstitial(Action successCallback, Action failCallback,
                                  const FireEventAdsData& fireEventData, float timeout, std::string placement,
                                  std::string adPlacement) {
  // The gates are asked first, so a refused request does not log a missing adapter as an error.
  if (!AllowsUnaskedAds() || !HasAdsServices()) return;
  BeginFullScreenAd(std::move(placement), std::move(adPlacement));
  // Stamped before the outcome is known, so an attempt that fails counts as well.
  lastInterstitialAdsDateTime = Calendar::LocalNow();
  LogStep(hooks->interstitialShow);
  // With the hook set to "inter_{0}" and the placement "win", the event is "inter_win". The
  // parameter was moved from above, so the stored copy is read.
  AnalyticService::Log(ReplaceAll(hooks->interstitialAtPlacement, "{0}", currentPlacement));
  // The ad may close after this object is gone. The handle then skips the count, while the
  // caller's callback still runs.
  const auto succeed = [self = Handle(*this), successCallback = std::move(successCallback)] {
    LogStep(hooks->interstitialDisplayed);
    if (self) ++self->interstitialShowedCount;
    Run(successCallback);
  };
  adsService->ShowInterstitial(ThenResumeMusic(succeed), ThenResumeMusic(std::move(failCallback)),
                               fireEventData, timeout);
}

void AdsService::ShowBanner(std::string placement) {
  if (!AllowsUnaskedAds()) return;
  currentBannerAdPlacement = std::move(placement);
  if (HasAdsServices()) adsService->ShowBanner();
}

void AdsService::HideBanner() {
  // Does not ask the gates, so a banner can still be taken down after ads have been disabled.
  if (isAdsInit && HasAdsServices()) adsService->HideBanner();
}

Routine AdsService::IDelayShowBanner() {
  co_await Seconds(kBannerDelay);
  // The adapter is looked up after the wait, as it may have gone in the meantime.
  if (HasAdsServices()) adsService->RequestBanner(BannerPosition::BOTTOM);
}

void AdsService::SetDebugMode(bool debugMode) {
  // Works before Init, and a missing adapter is not logged here.
  if (HasAdsServices(false)) adsService->SetDebugMode(debugMode);
}

void AdsService::ActiveAdLoading(bool isActive) {
  if (isAdsInit && HasAdsServices()) adsService->ActiveAdLoading(isActive);
}

bool AdsService::HasAdsServices(bool needLog) const {
  if (!adsService && needLog) Log::Error("[AdsHelper] adsService is NULL!!!");
  return static_cast<bool>(adsService);
}

// The gates are asked afresh on every request, so a changed answer takes effect with the next one.
bool AdsService::AllowsUnaskedAds() const { return isAdsInit && !Holds(*IsDisableAds) && !Holds(*IsNoAds); }

}  // namespace pinfall
