/*
 * Connects the mediation network to the shared ad logic. Init starts the network, subscribes to
 * its notices and requests a first ad of each type. From then on each notice runs the matching
 * callback method and, where one is given, raises a public event that AdsService turns into
 * analytics. Closing a rewarded video or an interstitial loads the next one, so one is normally on
 * its way before the game asks. Shows and banner loads read their placement from the AdsService
 * instance, which must therefore exist.
 */
#include "framework/services/ads_service_iron_source.h"

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "framework/services/ads_service.h"
#include "platform/platform.h"

namespace pinfall {
namespace {

MediationNetwork& Network() { return Platform::Get<MediationNetwork>(); }

}  // namespace

void AdsServiceIronSource::Init() {
  AdsServiceBase::Init();
  MediationNetwork& network = Network();
  // Must come before the first subscription, since each one below dereferences it.
  listener.emplace();
  if (Preferences::GetInt("IronSource_SetTest") == 1) network.SetMetaData("is_test_suite", "enable");
  // Nothing waits for the start: loads and shows report through their own notices.
  network.onInitialized.Add(&*listener, [] {});
  // The user id, like the test setting above, is handed over before the network starts.
  if (AdsService::hooks->deviceId) network.SetUserId(AdsService::hooks->deviceId());
  network.Init(AppId());
  network.TrackNetworkState(true);

  // Each type is listened to before it is requested, so that a notice arriving at once is not
  // missed.
  ListenToRewarded();
  RequestReward();
  ListenToInterstitial();
  RequestInterstitial();
  ListenToBanner();
  RequestBanner(BannerPosition::BOTTOM);
  network.onImpression.Add(&*listener, [this](const MediationImpression& impression) {
    OnImpressionSuccessEvent.Raise(impression);
  });
  network.ValidateIntegration();
}

// Runs the callback method first and then raises the hook; either may be null. The call through
// the member pointer is virtual, so the overrides that load the next ad are reached. The hook is
// kept as a pointer and must live as long as the subscription.
void AdsServiceIronSource::Relay(Event<>& notice, Callback callback, const Event<>* hook) {
  notice.Add(&*listener, [this, callback, hook] {
    if (callback) (this->*callback)();
    if (hook) hook->Raise();
  });
}

void AdsServiceIronSource::ListenToRewarded() {
  using Self = AdsServiceIronSource;
  auto& notices = Network().rewarded;
  Relay(notices.onOpened, &Self::OnRewardedVideoOpenedCallback, &OnRewardShowSuccess);
  Relay(notices.onClosed, &Self::OnRewardedVideoClosedCallback);
  Relay(notices.onAvailable, &Self::OnRewardedVideoReadyCallback);
  Relay(notices.onUnavailable, &Self::OnRewardedVideoNotReadyCallback);
  Relay(notices.onShowFailed, &Self::OnRewardedVideoShowFailedCallback, &OnRewardShowFail);
  Relay(notices.onRewarded, &Self::OnRewardedCallback, &OnRewardComplete);
  Relay(notices.onClicked, &Self::OnRewardedVideoClickCallback, &OnRewardClick);
  // Has no callback method, so it only raises the event.
  Relay(notices.onReady, nullptr, &OnRewardLoadSuccess);
}

void AdsServiceIronSource::ListenToInterstitial() {
  using Self = AdsServiceIronSource;
  auto& notices = Network().interstitial;
  Relay(notices.onReady, &Self::OnInterstitialReadyCallback, &OnInterLoadSuccess);
  Relay(notices.onLoadFailed, &Self::OnInterstitialLoadFailedCallback, &OnInterLoadFail);
  Relay(notices.onOpened, &Self::OnInterstitialOpenedCallback, &OnInterShowSuccess);
  Relay(notices.onClicked, &Self::OnInterstitialClickedCallback, &OnInterClick);
  Relay(notices.onShowSucceeded, &Self::OnInterstitialShowSucceededCallback);
  Relay(notices.onShowFailed, &Self::OnInterstitialShowFailedCallback);
  Relay(notices.onClosed, &Self::OnInterstitialClosedCallback);
}

void AdsServiceIronSource::ListenToBanner() {
  auto& notices = Network().banner;
  notices.onLoaded.Add(&*listener, [this](const std::string& adInfo) {
    isRequestingBanner = false;
    OnBannerRequestSucceededCallback();
    Log::Info("[AdsService] [BannerAds] BannerOnAdLoadedEvent: {}", adInfo);
  });
  notices.onLoadFailed.Add(&*listener, [this](const std::string& error) {
    // Has to be cleared before the new request below, which would otherwise return at once as a
    // duplicate.
    isRequestingBanner = false;
    OnBannerRequestFailedCallback();
    RequestBanner(BannerPosition::BOTTOM);
    Log::Info("[AdsService] [BannerAds] BannerOnAdLoadFailedEvent: {}", error);
  });
  Relay(notices.onClicked, &AdsServiceIronSource::OnBannerAdsClickCallback);
  Relay(notices.onScreenPresented, &AdsServiceIronSource::OnBannerShowCallback);
}

bool AdsServiceIronSource::IsAdReady(AdType type) const {
  if (type == AdType::Reward) return Network().IsRewardedVideoAvailable();
  // A banner is never reported as ready.
  return type == AdType::Interstitial && Network().IsInterstitialReady();
}

void AdsServiceIronSource::RequestReward() {
  OnRewardedVideoRequestCallback();
  Network().LoadRewardedVideo();
}

void AdsServiceIronSource::ShowReward() {
  // The placement is the one AdsService stored just before it passed the request on.
  Network().ShowRewardedVideo(AdsService::Instance().CurrentAdPlacement());
}

void AdsServiceIronSource::OnRewardedVideoClosedCallback() {
  // The shared part comes first, so the game's callback has run and the panel is hidden before the
  // next video is requested.
  AdsServiceBase::OnRewardedVideoClosedCallback();
  RequestReward();
}

void AdsServiceIronSource::RequestInterstitial() {
  OnInterstitialRequestCallback();
  Network().LoadInterstitial();
}

void AdsServiceIronSource::ShowInterstitial() {
  Network().ShowInterstitial(AdsService::Instance().CurrentAdPlacement());
}

void AdsServiceIronSource::OnInterstitialClosedCallback() {
  // Runs the success callback before the next interstitial is requested.
  AdsServiceBase::OnInterstitialClosedCallback();
  RequestInterstitial();
}

void AdsServiceIronSource::RequestBanner(BannerPosition position) {
  // Tests and sets the flag in one step: the first call finds false and goes on, a second finds
  // true and returns. A load notice, good or bad, or DestroyBanner opens the way again.
  if (std::exchange(isRequestingBanner, true)) return;
  curBannerPosition = position;
  const AdsService::Predicate& isAdaptive = *AdsService::IsEnableAdaptiveBanner;
  // Adaptive size is turned off only by a predicate that is set and answers false.
  Network().SetAdaptiveBanner(!isAdaptive || isAdaptive(), MediationNetwork::kDefaultBannerWidth);
  Network().LoadBanner(position, AdsService::Instance().CurrentBannerAdPlacement());
}

// Only displays; the loading is done by RequestBanner, which Init calls first.
void AdsServiceIronSource::ShowBanner() { Network().DisplayBanner(); }
void AdsServiceIronSource::HideBanner() { Network().HideBanner(); }

void AdsServiceIronSource::DestroyBanner() {
  // Lets the next RequestBanner through even if a load was still under way.
  isRequestingBanner = false;
  Network().DestroyBanner();
}

void AdsServiceIronSource::OnApplicationPause(bool paused) { Network().OnApplicationPause(paused); }

}  // namespace pinfall
