/*
 * Sends the analytics for a stage's start, win and time-up, each to several trackers, through the
 * Mivo helper and the analytic service. The level number in those events is read from the game
 * service at the moment of the call, so a caller must log before it moves the current level on.
 * Only the funnel uses the stage index that is passed in, and it keeps its progress in the
 * preferences between calls.
 */
#include "puzzle/session/stage_events.h"

#include "engine/core/preferences.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_analytics_helper.h"
#include "game/services/game_service.h"
#include "puzzle/session/game_manager.h"
#include "sdk/analytics/logs.h"

namespace pinfall {
namespace {

using Mivo = MivoAnalyticsHelper;

EventData LevelParameter() { return {{"game_level", std::to_string(GameService::CurrentLevel())}}; }

std::string ForLevel(std::string_view eventFormat) {
  return Mivo::Format(eventFormat, GameService::CurrentLevel());
}

// A stage that is replayed, or reached by a jump, does not enter the funnel.
void LogPlayFunnel(int stageIndex) {
  // The stored value is the last stage that was sent, with -1 for none, so the funnel opens with
  // stage 0. With 4 stored, stage 5 goes through, while 4 and 7 return here.
  if (stageIndex - 1 != Preferences::GetInt(GameManager::PLAY_LEVEL_FUNNEL, -1)) return;
  sdk::OvFunnelLog("level_ver2", "play_" + std::to_string(stageIndex), stageIndex, 0).Send();
  Preferences::SetInt(GameManager::PLAY_LEVEL_FUNNEL, stageIndex);
  Preferences::Save();
}

}  // namespace

void StageEvents::LogStart(int stageIndex) {
  Mivo::LogLevelEvent(Mivo::start);
  Mivo::OrvaneLogLevelStart();
  AnalyticService::Log(Mivo::af_level_start, {}, ANALYTIC_MODULE::APPSFLYER);
  AnalyticService::Log(Mivo::aj_level_start, {}, ANALYTIC_MODULE::ADJUST);
  AnalyticService::Log(Mivo::game_level_start, LevelParameter());
  AnalyticService::Log(ForLevel(Mivo::level_start_x));
  LogPlayFunnel(stageIndex);
  Mivo::LogOrvane_FNLevelStart();
}

// The level's events take `timer` and the session's takes `playTime`. The casts drop the fraction,
// so 59.9 seconds are logged as 59.
void StageEvents::LogWin(float timer, float playTime, bool endsLevel) {
  Mivo::LogLevelEvent(Mivo::success);
  Mivo::OrvaneLevelLog(static_cast<int>(timer), true);
  Mivo::OrvaneLogLevelComplete(static_cast<int>(timer));
  Mivo::OrvaneSessionLog(static_cast<int>(playTime), "level_gameplay");
  AnalyticService::Log(Mivo::af_level_achieved, {}, ANALYTIC_MODULE::APPSFLYER);
  AnalyticService::Log(Mivo::aj_level_achieved, {}, ANALYTIC_MODULE::ADJUST);
  AnalyticService::Log(Mivo::level_achieved);
  AnalyticService::Log(Mivo::game_level_complete, LevelParameter());
  AnalyticService::Log(ForLevel(Mivo::level_complete_x));
  // A win that doesn't end the level has sent the events above by now, and skips only the last
  // two.
  if (!endsLevel) return;
  Mivo::LogOrvane_FNLevelComplete();
  LogForLevel(Mivo::end_game_IS);
}

void StageEvents::LogTimeUp(float timer) {
  Mivo::LogLevelEvent(Mivo::timeup);
  Mivo::OrvaneLevelLog(static_cast<int>(timer), false);
  AnalyticService::Log(Mivo::af_level_fail, {}, ANALYTIC_MODULE::APPSFLYER);
  AnalyticService::Log(Mivo::aj_level_fail, {}, ANALYTIC_MODULE::ADJUST);
  Mivo::OrvaneLogLevelFail();
  AnalyticService::Log(Mivo::game_level_fail, LevelParameter());
}

void StageEvents::LogForLevel(std::string_view eventFormat) { Mivo::LogNormalEvent(ForLevel(eventFormat)); }

}  // namespace pinfall
