/*
 * Decides when a loaded ad goes on screen. Init starts the network, whose answer loads one ad of
 * each format; after that a resume leads to ShowAOA, and a call of ShowInterstitialAd shows the
 * other format. Both pass through SkipsShow first, so they share the same one-time marks. Awake
 * must have set the instance before Init, or the network is not started.
 */
#include "game/services/google_mobile_ads_helper.h"

#include <utility>

#include "engine/core/log.h"
#include "framework/services/ads_service.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_analytics_helper.h"
#include "game/services/audio_controller.h"
#include "platform/platform.h"

namespace pinfall {
namespace {

using Events = MivoAnalyticsHelper;

#ifdef __APPLE__
constexpr bool kIsIos = true;
#else
constexpr bool kIsIos = false;
#endif

}  // namespace

const std::string& GoogleMobileAdsHelper::AOA_AdUnitId() const {
  return kIsIos ? AOA_AdUnitId_iOS : AOA_AdUnitId_Android;
}
const std::string& GoogleMobileAdsHelper::IS_AdUnitId() const {
  return kIsIos ? IS_AdUnitId_iOS : IS_AdUnitId_Android;
}

void GoogleMobileAdsHelper::Awake() {
  instance = this;
  Scenes::MakePersistent(Object());
}

void GoogleMobileAdsHelper::Init() {
  AdsService::OnShowAd->Add(&OnShowAnyAd);
  if (!instance) return;
  Platform::Get<DirectAds>().Initialize(*instance, [](const std::string& status) {
    Log::Info("[GoogleMobileAdsHelper] MobileAds initialized with status: {}", status);
    instance->LoadInterstitialAd();
    instance->LoadAOA();
  });
}

void GoogleMobileAdsHelper::OnShowAnyAd() {
  if (instance) instance->adWasShow = true;
}

void GoogleMobileAdsHelper::DontShowNextCall() {
  if (instance) instance->dontShowNextCall = true;
}

void GoogleMobileAdsHelper::OnApplicationPause(bool paused) {
  // `!paused` is tested first, so a pause leaves the flag alone. An interstitial sets it, the next
  // resume clears it and shows nothing, and the resume after that may show an app-open ad.
  if (!paused && !std::exchange(showedInterAd, false)) ShowAOA();
}

bool GoogleMobileAdsHelper::SkipsShow() {
  if ((*IsDisableAds && (*IsDisableAds)()) || (*IsNoAds && (*IsNoAds)())) return true;
  // Both marks are cleared together, so two of them cost a single show. While ads are disabled the
  // return above comes first and the marks stay.
  const bool isMarked = adWasShow || dontShowNextCall;
  adWasShow = false;
  dontShowNextCall = false;
  return isMarked;
}

void GoogleMobileAdsHelper::ShowAOA() {
  if (SkipsShow()) return;
  if (!_appOpenAd || !_appOpenAd->CanShowAd())
    return Log::Info("[GoogleMobileAdsHelper] AppOpenAd ad is not ready yet.");
  // Comes after the readiness check, because the music is resumed by the handlers of an ad that
  // was shown.
  AudioController::Instance().StopBgMusic();
  Log::Info("[GoogleMobileAdsHelper] Showing AppOpenAd ad.");
  _appOpenAd->Show();
}

void GoogleMobileAdsHelper::ShowInterstitialAd(const std::string& placement) {
  if (SkipsShow()) return;
  // These count requests, so they go out even when no ad is ready.
  AnalyticService::Log(Events::af_inters_show, {}, ANALYTIC_MODULE::APPSFLYER);
  AnalyticService::Log(Events::aj_inters_show, {}, ANALYTIC_MODULE::ADJUST);
  AnalyticService::Log(Events::Format(Events::ad_interstitial_x, placement));
  if (!_interstitialAd || !_interstitialAd->CanShowAd())
    return Log::Info("[GoogleMobileAdsHelper] Interstitial ad is not ready yet.");

  Log::Info("[GoogleMobileAdsHelper] Showing interstitial ad.");
  _interstitialAd->Show();
  showedInterAd = true;
  AnalyticService::Log(Events::af_inters_displayed, {}, ANALYTIC_MODULE::APPSFLYER);
  AnalyticService::Log(Events::aj_inters_displayed, {}, ANALYTIC_MODULE::ADJUST);
}

}  // namespace pinfall
