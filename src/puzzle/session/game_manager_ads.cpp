/*
 * Decides whether an interstitial may be shown, following the remote configuration; without one
 * the answer is no. Enabled rules are tried in a fixed order and the first one decides, so the
 * plain interval at the end counts only when neither rule above it is enabled.
 */
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "framework/services/ads_service.h"
#include "game/services/game_service.h"
#include "puzzle/session/game_manager.h"

namespace pinfall {
namespace {

// 0 when this run has shown none.
double SecondsSinceInterstitial() {
  const std::optional<LocalTime> last = AdsService::Instance().LastInterstitialAdsDateTime();
  // A result of 0 passes any gap below, so the first interstitial of a run does not wait.
  return last ? std::chrono::duration<double>(Calendar::LocalNow() - *last).count() : 0;
}

}  // namespace

bool GameManager::CanShownIS() {
  const FirebaseConfig* remote = GameService::RemoteConfig();
  if (!remote) return false;
  const int level = GameService::CurrentLevel();
  const double elapsed = SecondsSinceInterstitial();
  // A clock that was turned back holds no ad up.
  const auto hasWaited = [elapsed](double gap) { return elapsed <= 0 || elapsed >= gap; };

  if (const auto& byLevel = remote->time_delay_show_inter; byLevel && byLevel->enable) {
    const AdIntervalConfig::Config* range = byLevel->GetConfig(level);
    // With a range time of 60, 45 seconds since the last ad are too few and 60 are enough. A level
    // outside all the ranges falls back on the general interval.
    return range ? hasWaited(range->time) : hasWaited(remote->adsInterval);
  }
  if (const auto& spacing = remote->space_level_show_inter; spacing && spacing->enable) {
    const int levelsSince = level - GameService::LastLevelShownInter();
    GameService::SetLastLevelShownInter(level);
    Log::Info("CanShownIS passedSpace: {0}, diff: {1}, level: {2}, start: {3}, end: {4}", "True", levelsSince,
              level, spacing->level_start, spacing->level_end);
    return true;
  }
  const bool isAllowed = hasWaited(remote->adsInterval);
  Log::Info("CanShownIS: {}, adsInterval: {}, diff: {}, level: {}", isAllowed ? "TRUE" : "FALSE",
            remote->adsInterval, elapsed, level);
  return isAllowed;
}

}  // namespace pinfall
