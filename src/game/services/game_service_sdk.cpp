/*
 * Starts the SDK and the consent flow and hands the ad services their switches.
 * OnBeforeSplashScreen subscribes OnSdkInitComplete ahead of IStartSdk, so the handler is in place
 * when the SDK reports. AskForConsent returns while its flow goes on, and the three callbacks
 * given to it set up the ads service, the Google ads helper and the ATT service.
 */
#include "engine/core/log.h"
#include "engine/core/record_json.h"
#include "engine/core/time.h"
#include "framework/services/ads_service.h"
#include "game/config/mivo_orvane_config.h"
#include "game/data/user_data_service.h"
#include "game/dev/dev_tool.h"
#include "game/services/att_service.h"
#include "game/services/game_service.h"
#include "game/services/google_mobile_ads_helper.h"
#include "sdk/consent/orvane_ump.h"
#include "sdk/core/orvane_main.h"

namespace pinfall {
namespace {

constexpr float kSdkPatience = 10;
constexpr int kLogIndent = 4;

bool AreAdsRemoved() { return UserDataService::Instance().IsRemovedAds(); }

}  // namespace

void GameService::OnBeforeSplashScreen() { sdk::OrvaneMain::OnInitComplete->Add(&OnSdkInitComplete); }

Routine GameService::IStartSdk() {
  lastTime = Time::RealNow();
  Guarded(sdk::OrvaneMain::Init);
  // After 10 seconds start-up goes on without the SDK, so OnSdkInitComplete may run during a later
  // step.
  co_await Until(sdk::OrvaneMain::InitComplete, kSdkPatience);
}

void GameService::OnSdkInitComplete() {
  Log::Info("Init time: {}", Time::RealNow() - Instance().lastTime);
  const auto config = sdk::OrvaneConfig::Instance<MivoOrvaneConfig>();
  Log::Info("[GameService] MivoOrvaneConfig:\n{}", ToJson(*config).Dump(kLogIndent));
}

// The flow runs on by itself; ads start when it calls back, which may be well into the first scene.
void GameService::AskForConsent() {
  Guarded([] { sdk::OrvaneUMP::ShowConsentForm(OnSetIronSourceConsent, OnInitializeAdmob, OnShowPopupATT); });
}

void GameService::OnSetIronSourceConsent(bool consentValue) {
  *AdsService::IsDisableAds = DevTool::DisableAds;
  *AdsService::IsNoAds = AreAdsRemoved;
  *AdsService::IsEnableAdaptiveBanner = [] {
    // Looked up at each call, because consent is asked for before start-up has parsed the
    // configuration. Until then adaptive banners are on.
    return !RemoteConfig() || RemoteConfig()->adaptive_banner_enable;
  };
  // The switches above are set first, so that they are already there when Init runs.
  AdsService::Instance().Init(consentValue);
  AdsService::Instance().SetDebugMode(DevTool::DisableAds());
}

void GameService::OnInitializeAdmob() {
  *GoogleMobileAdsHelper::IsDisableAds = DevTool::DisableAds;
  *GoogleMobileAdsHelper::IsNoAds = AreAdsRemoved;
  GoogleMobileAdsHelper::Init();
}

void GameService::OnShowPopupATT() {
  try {
    ATTService::Instance().Init();
  } catch (const std::exception& error) {
    Log::Error("GameService:: ATT error - {}", error.what());
  }
}

}  // namespace pinfall
