/*
 * Builds the records for the event-log service and sends them: purchases, level results, ads,
 * resources, sessions and the funnel of new players. Apart from the funnel, a record is made from
 * the arguments, mostly with the current level added, and nothing is kept here. The funnel has a
 * switch and a step number in `Preferences`, the number also being held in memory, and relies on
 * the event cache of `AnalyticService` to send a step only once.
 */
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/record_json.h"
#include "framework/services/ads_service_base.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_analytics_helper.h"
#include "game/data/counting.h"
#include "game/services/game_service.h"
#include "sdk/analytics/banner_log_statistic.h"
#include "sdk/analytics/logs.h"

namespace pinfall {
namespace {

using std::chrono::seconds;

constexpr char kMediation[] = "IronSrc";
constexpr char kFunnel[] = "User_Drop";
// The funnel's progress outlasts a run under these two keys; changing one loses the stored step
// number or switch.
constexpr std::string_view kFunnelPriorityKey = "FN_UserDrop_Priority";
constexpr std::string_view kFunnelSwitchKey = "FN_UserDrop_CanLog";

// Empty until it has been read.
PerRun<std::optional<int>> userDropPriority;

struct GooglePlayReceipt {
  std::string purchaseToken;
  PINFALL_FIELDS(purchaseToken)
};

std::string PurchaseToken(const std::string& receipt) {
  // Not `Parse`, whose complaint may quote the receipt.
  const Json json = Json::TryParse(receipt).value_or(Json());
  // A receipt that can't be read gives an empty token instead of an exception, so the purchase is
  // still recorded.
  try {
    return FromJson<GooglePlayReceipt>(json).purchaseToken;
  } catch (const JsonError& error) {
    Log::Error("[MivoAnalyticsHelper] parse GooglePlayReceipt error: {}", error.what());
    return {};
  }
}

// `key` names the step in the cache of one-time events.
void LogFunnelStep(const std::string& key, const std::string& action) {
  // A step that is switched off or already sent leaves the number alone, so the steps that do go
  // out are numbered without gaps.
  if (!MivoAnalyticsHelper::CanLogFN_UserDrop() || AnalyticService::HasLogEvent(key)) return;
  const int priority = MivoAnalyticsHelper::UserDropPriority();
  sdk::OvFunnelLog(kFunnel, action, priority, GameService::CurrentLevel()).Send();
  // Number and mark change only after `Send` has returned. If it throws, both stay as they were
  // and the step can be tried again. A step sent with 3 leaves 4 for the next.
  MivoAnalyticsHelper::SetUserDropPriority(SaturatingAdd(priority, 1));
  AnalyticService::CacheEvent(key);
}

}  // namespace

void MivoAnalyticsHelper::OrvinInAppLog(const std::string& productId, const std::string& currencyCode,
                                        double price, const std::string& transactionId,
                                        const std::string& receipt, const std::string& where) {
  // The record takes its values in another order than this method: price before currency, `where`
  // before the transaction. Several are strings, so the compiler won't notice a swap.
  sdk::OvInAppLog(productId, price, currencyCode, where, transactionId, PurchaseToken(receipt),
                  GameService::CurrentLevel())
      .Send();
}

void MivoAnalyticsHelper::OrvaneLevelLog(int duration, bool isWin) {
  // The same split of even and odd indices by which `FormatForStage` numbers the stages: stage 1
  // is "easy", stage 2 "hard".
  sdk::OvLevelLog(GameService::CurrentLevel(), GameService::CurrentLevelIndex() % 2 == 0 ? "easy" : "hard",
                  isWin ? sdk::LevelStatus::Pass : sdk::LevelStatus::Fail, seconds(duration), 0)
      .Send();
}

void MivoAnalyticsHelper::OrvaneAdsLog(AdType type, const std::string& where) {
  // Whatever is not an interstitial is recorded as a rewarded ad.
  sdk::OvAdLog(type == AdType::Interstitial ? sdk::AdType::Interstitial : sdk::AdType::Reward, where,
               GameService::CurrentLevel())
      .Send();
}

void MivoAnalyticsHelper::OrvaneAdImpressionLog(const MediationImpression& impression,
                                                const std::string& adWhere) {
  // An impression without revenue is not recorded; the code below reads the revenue without asking
  // again.
  if (!impression.revenue) return;
  if (impression.adUnit == "banner") {
    // Banners go to the statistic class instead of a record of their own, and without the level.
    sdk::BannerLogStatistic::Log(adWhere, impression.precision, impression.country, *impression.revenue,
                                 impression.adNetwork, kMediation, impression.lifetimeRevenue);
    return;
  }
  const bool isInterstitial = impression.adUnit == "interstitial";
  // Leaves just two kinds of ad for the choice below; other units are dropped.
  if (!isInterstitial && impression.adUnit != "rewarded_video") return;
  sdk::OvAdLog(isInterstitial ? sdk::AdType::Interstitial : sdk::AdType::Reward, adWhere,
               impression.precision, impression.country, *impression.revenue, impression.adNetwork,
               kMediation, GameService::CurrentLevel(), impression.lifetimeRevenue)
      .Send();
}

void MivoAnalyticsHelper::OrvaneResourceLog(bool earn, const std::string& type, const std::string& itemId,
                                            const std::string& currency, std::int64_t amount) {
  // Currency comes before the item here, the reverse of this method's parameters, and both are
  // strings.
  sdk::OvResourceLog(earn ? sdk::FlowType::Source : sdk::FlowType::Sink, type, currency, itemId, amount,
                     GameService::CurrentLevel())
      .Send();
}

void MivoAnalyticsHelper::OrvaneSessionLog(int time, const std::string& gameMode) {
  sdk::OvSessionLog(gameMode, seconds(time), GameService::CurrentLevel()).Send();
}

bool MivoAnalyticsHelper::CanLogFN_UserDrop() { return Preferences::GetInt(kFunnelSwitchKey) == 1; }

void MivoAnalyticsHelper::SetCanLogFN_UserDrop(bool value) {
  Preferences::SetInt(kFunnelSwitchKey, value ? 1 : 0);
  Preferences::Save();
}

int MivoAnalyticsHelper::UserDropPriority() {
  // The store is read once; later calls answer from memory. A negative stored number counts as 0.
  if (!*userDropPriority) *userDropPriority = std::max(0, Preferences::GetInt(kFunnelPriorityKey));
  return **userDropPriority;
}

void MivoAnalyticsHelper::SetUserDropPriority(int value) {
  *userDropPriority = value;
  // Memory and store have to change together, since `UserDropPriority` no longer looks at the
  // store once the number is in memory.
  Preferences::SetInt(kFunnelPriorityKey, value);
}

void MivoAnalyticsHelper::LogOrvane_FNStart() {
  Log::Info("LogOrvane_FNStart: {}", ToText(CanLogFN_UserDrop()));
  LogFunnelStep("User_Drop_Start", "Start");
}

void MivoAnalyticsHelper::LogOrvane_FNLevelStart() {
  const int level = GameService::CurrentLevel();
  // The level is part of the key, so each level is a step of its own and replaying one sends
  // nothing. For level 4 the key is "User_Drop_Start_Level_4" and the action sent is
  // "Start_Level_4".
  LogFunnelStep(Format("User_Drop_Start_Level_{0}", level), Format("Start_Level_{0}", level));
}

void MivoAnalyticsHelper::LogOrvane_FNLevelComplete() {
  const int level = GameService::CurrentLevel();
  LogFunnelStep(Format("User_Drop_Complete_Level_{0}", level), Format("Complete_Level_{0}", level));
}

}  // namespace pinfall
