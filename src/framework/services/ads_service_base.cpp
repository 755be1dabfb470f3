/*
 * Runs the part of showing an ad that does not depend on the network. A rewarded request stores
 * its callbacks, puts up the loading panel and either shows the video at once or requests one and
 * waits for it in a routine. The adapter supplies the loading and showing through virtual methods,
 * and its notices later run the stored callbacks. Those are emptied as they run, so two paths that
 * report the same outcome call the game once.
 */
#include "framework/services/ads_service_base.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/services/ad_loading.h"

namespace pinfall {
namespace {

constexpr float kVideoWait = 5;
constexpr float kInterstitialWait = 3;
constexpr float kPanelTimeout = 30;

// Gives up when the device is offline, or after that much game time.
Wait UntilReady(const AdsServiceBase& ads, AdType type, float seconds) {
  // The deadline is fixed when the wait begins: started at 10 with 5 seconds, it ends once the
  // time passes 15. The wait also ends on failure, so the caller must ask IsAdReady again.
  return Until([&ads, type, deadline = Time::Now() + seconds] {
    return ads.IsAdReady(type) || !Application::IsOnline() || Time::Now() > deadline;
  });
}

}  // namespace

void AdsServiceBase::Init() {
  SetEventAdsData();
  LoadRewardedLoadingPanel();
  RegisterEvents();
}

void AdsServiceBase::SetEventAdsData() {
  currentEventAdsData = {.connection = Application::IsOnline() ? "online" : "offline",
                         .location = "loading",
                         .mediation = "ironsource"};
}

void AdsServiceBase::LoadRewardedLoadingPanel() {
  // A further Init keeps the panel that already exists.
  if (instanceLoading) return;
  if (!templateLoading) templateLoading = AdLoadingTemplate();
  instanceLoading = Instantiate(templateLoading, &Object());
  instanceLoading->name = "AdLoading";
  instanceLoading->SetActive(false);
}

void AdsServiceBase::ActiveAdLoading(bool isActive) {
  if (instanceLoading) instanceLoading->SetActive(isActive);
  // The old timer is stopped on every call. Otherwise a panel shown again after 20 seconds would
  // be hidden 10 seconds later by the first timer.
  loadingTimeout.Stop();
  if (isActive) loadingTimeout = StartRoutine(IStartLoadingTimeout());
}

void AdsServiceBase::Log(std::string_view msg, LogLevel type) const { pinfall::Log::Write(type, msg); }

Routine AdsServiceBase::IStartLoadingTimeout() {
  co_await Seconds(kPanelTimeout);
  ActiveAdLoading(false);
}

void AdsServiceBase::ShowRewardVideo(Action onWatched, Action onFailed, Action onClosed,
                                     const FireEventAdsData& fireEventData) {
  // Returns before anything is stored, so the callbacks of an earlier show stay as they are.
  if (debugMode) {
    RunAndClear(onWatched);
    RunAndClear(onClosed);
    return;
  }
  currentEventAdsData = fireEventData;
  onRewardedWatched = std::move(onWatched);
  onRewardedFailed = std::move(onFailed);
  onRewardedClosed = std::move(onClosed);
  ActiveAdLoading(true);
  if (IsAdReady(AdType::Reward)) {
    // An earlier request may still be waiting for this very video.
    loadVideoAds.Stop();
    ShowReward();
  } else {
    TryToIEShowRewardedAds();
  }
}

void AdsServiceBase::TryToIEShowRewardedAds() {
  RequestReward();
  // Two waiting routines would each show the video once it is ready.
  loadVideoAds.Stop();
  loadVideoAds = StartRoutine(ILazyShowVideo());
}

Routine AdsServiceBase::ILazyShowVideo() {
  Log::Info("[AdsService] [VideoAds] LogEventVideoAdsShowReady");
  co_await UntilReady(*this, AdType::Reward, kVideoWait);
  if (IsAdReady(AdType::Reward)) co_return ShowReward();
  Log::Info("[AdsService] [VideoAds] LogEventVideoAdsShowNotReady :: {}",
            Application::IsOnline() ? "Timeout" : "NotReachable");
  // The panel is left up here and goes when its own timeout ends.
  RunAndClear(onRewardedFailed);
}

void AdsServiceBase::ShowInterstitial(Action successCallback, Action failCallback,
                                      const FireEventAdsData& /*fireEventData*/, float /*timeout*/) {
  if (debugMode) return RunAndClear(successCallback);
  onInterstitalSuccessCallback = std::move(successCallback);
  onInterstitalFailCallback = std::move(failCallback);
  // The overload without parameters is the adapter's, which does the actual showing.
  ShowInterstitial();
}

void AdsServiceBase::TryToIEShowFullScreenAds() {
  RequestInterstitial();
  loadInterstitial.Stop();
  loadInterstitial = StartRoutine(ILazyShowInterstitial());
}

Routine AdsServiceBase::ILazyShowInterstitial() {
  Log::Info("[AdsService] [Interstitial] LazyShowInterstitial");
  co_await UntilReady(*this, AdType::Interstitial, kInterstitialWait);
  if (IsAdReady(AdType::Interstitial)) co_return ShowInterstitial();
  RunAndClear(onInterstitalFailCallback);
  // The callback is already empty by now, so the notice only logs and the caller hears of the
  // failure once.
  OnInterstitialShowFailedCallback();
}

void AdsServiceBase::RunAndClear(Action& callback) {
  // The local copy keeps the callable alive while it runs, even if it stores a new callback in the
  // same member.
  if (const Action run = std::exchange(callback, nullptr)) run();
}

}  // namespace pinfall
