/*
 * Fetches the ads that the show methods use and follows each one to its end. A load empties its
 * slot and asks the network for an ad; on success it fills the slot and attaches the handlers. An
 * ad that closes or fails to open calls the load again, so the next one is fetched as soon as one
 * is used up. Payments reported on the way go to analytics as revenue.
 */
#include "engine/core/log.h"
#include "framework/services/analytic_service.h"
#include "game/services/audio_controller.h"
#include "game/services/google_mobile_ads_helper.h"
#include "platform/platform.h"

namespace pinfall {
namespace {

constexpr double kMicrosPerUnit = 1'000'000;
constexpr char kNetworkName[] = "GoogleMobileAd";

// Amounts arrive in millionths of a currency unit: 2,500,000 micros are logged as 2.5, and 1,500
// as 0.0015.
void LogRevenue(const AdValue& value, std::string adFormat, std::string adUnit) {
  AnalyticService::LogAdRevenue({.adNetwork = kNetworkName,
                                 .adUnit = std::move(adUnit),
                                 .revenue = static_cast<double>(value.micros) / kMicrosPerUnit,
                                 .adFormat = std::move(adFormat),
                                 .adPlatform = kNetworkName});
}

// The action keeps only a view of the text, so the text must outlive the ad's events. The string
// literals passed below do.
Action Logs(std::string_view line) {
  return [line] { Log::Write(LogLevel::Info, line); };
}

}  // namespace

void GoogleMobileAdsHelper::LoadInterstitialAd() {
  // Emptied before the request, so that a show during the load finds no ad instead of a used one.
  // After a failed load the slot stays empty until the next call.
  _interstitialAd.reset();
  const auto onLoaded = [this](std::shared_ptr<DirectAd> ad, const std::string& error) {
    if (!ad || !error.empty())
      return Log::Info("[GoogleMobileAdsHelper] Interstitial ad failed to load an ad with error: {}", error);
    Log::Info("[GoogleMobileAdsHelper] Interstitial ad loaded with response : {}", ad->ResponseInfo());
    _interstitialAd = std::move(ad);
    // Goes through the member, because `ad` is empty after the move.
    RegisterEventHandlers(*_interstitialAd);
  };
  Platform::Get<DirectAds>().Load(DirectAdFormat::Interstitial, IS_AdUnitId(), *this, onLoaded);
}

void GoogleMobileAdsHelper::LoadAOA() {
  _appOpenAd.reset();
  const auto onLoaded = [this](std::shared_ptr<DirectAd> ad, const std::string& error) {
    if (!ad || !error.empty())
      return Log::Error("[GoogleMobileAdsHelper] AppOpenAd ad failed to load an ad with error: {}", error);
    Log::Info("[GoogleMobileAdsHelper] AppOpenAd ad loaded with response: {}", ad->ResponseInfo());
    _appOpenAd = std::move(ad);
    RegisterAOAEventHandlers(*_appOpenAd);
  };
  Platform::Get<DirectAds>().Load(DirectAdFormat::AppOpen, AOA_AdUnitId(), *this, onLoaded);
}

void GoogleMobileAdsHelper::RegisterEventHandlers(DirectAd& ad) {
  ad.onPaid.Add(this, [this](const AdValue& value) { LogRevenue(value, "interstitial", IS_AdUnitId()); });
  ad.onImpressionRecorded.Add(this, Logs("[GoogleMobileAdsHelper] Interstitial ad recorded an impression."));
  ad.onClicked.Add(this, Logs("[GoogleMobileAdsHelper] Interstitial ad was clicked."));
  ad.onOpened.Add(this, Logs("[GoogleMobileAdsHelper] Interstitial ad full screen content opened."));
  // No music call is needed here, unlike for the app-open ad, since ShowInterstitialAd does not
  // stop the music.
  ad.onClosed.Add(this, [this] {
    LoadInterstitialAd();
    Log::Info("[GoogleMobileAdsHelper] Interstitial ad full screen content closed.");
  });
  ad.onFailedToOpen.Add(this, [this](const std::string& error) {
    LoadInterstitialAd();
    Log::Error("[GoogleMobileAdsHelper] Interstitial ad failed to open full screen content with error: {}",
               error);
  });
}

void GoogleMobileAdsHelper::RegisterAOAEventHandlers(DirectAd& ad) {
  ad.onPaid.Add(this, [this](const AdValue& value) {
    Log::Info("appOpenAd ad paid {} {}.", value.micros, value.currencyCode);
    LogRevenue(value, "aoa", AOA_AdUnitId());
  });
  ad.onImpressionRecorded.Add(this, Logs("appOpenAd ad recorded an impression."));
  ad.onClicked.Add(this, Logs("appOpenAd ad was clicked."));
  ad.onOpened.Add(this, Logs("appOpenAd ad full screen content opened."));
  ad.onClosed.Add(this, [this] {
    LoadAOA();
    // Makes up for the StopBgMusic in ShowAOA. The failure handler below needs the same call, as
    // an ad that fails to open has stopped the music too.
    AudioController::Instance().ResumeBgMusic();
    Log::Info("appOpenAd ad full screen content closed.");
  });
  ad.onFailedToOpen.Add(this, [this](const std::string& error) {
    LoadAOA();
    AudioController::Instance().ResumeBgMusic();
    Log::Error("appOpenAd ad failed to open full screen content with error : {}", error);
  });
}

}  // namespace pinfall
