/*
 * Hands the game layer its settings and fills the hook tables through which ads, analytics and
 * buttons reach the game's own functions and event names. The settings go in before the tables are
 * built, because one table reads a setting back, and GameService gets its early call when all of
 * it is in place.
 */
#include "app/wiring.h"
#include "framework/gui/effect_button_ctrl.h"
#include "framework/services/ads_service.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_analytics_helper.h"
#include "game/config/level_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/progression/weekly_progression_config.h"
#include "game/services/audio_controller.h"
#include "game/services/firebase_manager.h"
#include "game/services/game_service.h"
#include "sdk/data/ov_device_info_repo.h"

namespace pinfall {
namespace {

using Events = MivoAnalyticsHelper;

// The purchase token is read through its pointer while this table is being built, so WireGame has
// to store it first. The lambdas, in contrast, look up their service at each call.
AnalyticsHooks GameAnalyticsHooks() {
  return {
      .logToFirebase = [](const std::string& name,
                          const EventData& data) { FirebaseManager::LogEvent(name, data); },
      .getPurchaseCount =
          [](const std::string& id) { return UserDataService::Instance().GetPurchaseCount(id); },
      .purchase = Events::purchase,
      .aj_purchase = *Events::aj_purchase,
      .aj_content_id = Events::aj_content_id,
      .aj_purchase_orders = Events::aj_purchase_orders,
      .aj_currency_code = Events::aj_currency_code,
  };
}

// Wiring runs before the boot scene adds the audio controller, so the music hooks ask for the
// instance when they are called and not here. Each group of three event names goes in the order
// af, aj, plain.
AdsHooks GameAdsHooks() {
  return {
      .stopMusic = [] { AudioController::Instance().StopBgMusic(); },
      .resumeMusic = [] { AudioController::Instance().ResumeBgMusic(); },
      .deviceId = sdk::OvDeviceInfoRepo::DeviceId,
      .logImpression = Events::OrvaneAdImpressionLog,
      .rewardedShow = {Events::af_rewarded_show, Events::aj_rewarded_show, Events::rewarded_show},
      .rewardedDisplayed = {Events::af_rewarded_displayed, Events::aj_rewarded_displayed,
                            Events::rewarded_displayed},
      .interstitialShow = {Events::af_inters_show, Events::aj_inters_show, Events::inters_show},
      .interstitialDisplayed = {Events::af_inters_displayed, Events::aj_inters_displayed,
                                Events::inters_displayed},
      .interstitialAtPlacement = Events::ad_interstitial_x,
  };
}

}  // namespace

void WireGame(const AppSettings& settings) {
  *LevelConfigAsset::ENCRYPT_KEY = settings.levelKey;
  LevelConfigAsset::Load()->ConfigUrl = settings.levelSheetUrl;
  // The boot scene gives this same address to GameService as the second of its weekly pair, so a
  // change of source has to be made in both places.
  WeeklyProgressionConfig::Load()->debugURL = settings.weeklyTableDebugUrl;
  *Events::aj_purchase = settings.purchaseEventToken;

  *AnalyticService::hooks = GameAnalyticsHooks();
  *AdsService::hooks = GameAdsHooks();
  *EffectButtonCtrl::hooks = {.playSound = AudioController::BtnPress, .doHaptic = GameService::DoHaptic};
  // Comes last, so that whatever it starts finds the settings and hooks already set.
  GameService::OnBeforeSplashScreen();
}

}  // namespace pinfall
