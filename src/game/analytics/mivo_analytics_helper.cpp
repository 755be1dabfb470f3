/*
 * Fills event templates and sends them on: stage events, checkpoints and user properties through
 * `FirebaseManager`, quits and the level events with parameters through `AnalyticService`. What
 * must outlast a run is kept in `Preferences`: failures of each stage, days played, the sum paid
 * and the checkpoints already sent. Level and stage are read from `GameService` during the call,
 * so an event has to be logged before the game moves on.
 */
#include "game/analytics/mivo_analytics_helper.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "framework/services/analytic_service.h"
#include "game/data/counting.h"
#include "game/data/user_data_service.h"
#include "game/services/firebase_manager.h"
#include "game/services/game_service.h"

namespace pinfall {
namespace {

// Quit counts above this share one name.
constexpr int kMostQuitsCounted = 5;
// Highest first, because `SetUserPayingProperty` stops at the first threshold reached.
constexpr std::array kPayingTypes{50, 20, 10, 5, 2};

constexpr std::string_view kLastPlayingDayKey = "lastPlayingDay";
constexpr std::string_view kDaysPlayedKey = "days_played";
constexpr std::string_view kPaidKey = "ovc_user_pay";

// Stages counted from 1 through all levels.
int StageNumber() { return SaturatingAdd(GameService::CurrentLevelIndex(), 1); }

// Stores the raised count before returning it. A negative stored value counts as 0, so the result
// is at least 1.
int CountUp(std::string_view key) {
  const int count = SaturatingAdd(std::max(0, Preferences::GetInt(key)), 1);
  Preferences::SetInt(key, count);
  return count;
}

}  // namespace

std::string MivoAnalyticsHelper::Format(std::string_view eventFormat, std::string_view value) {
  return ReplaceAll(eventFormat, "{0}", value);
}

std::string MivoAnalyticsHelper::Format(std::string_view eventFormat, int value) {
  return Format(eventFormat, std::to_string(value));
}

std::string MivoAnalyticsHelper::FormatForStage(std::string_view eventFormat) {
  // An even index is the first stage of a level, an odd one the second. With level 4 and index 7,
  // `start` becomes "level_4_start_sub2".
  return ReplaceAll(Format(eventFormat, GameService::CurrentLevel()), "{1}",
                    GameService::CurrentLevelIndex() % 2 == 0 ? "1" : "2");
}

void MivoAnalyticsHelper::LogNormalEvent(const std::string& finalEventName) {
  FirebaseManager::LogEvent(finalEventName);
}

void MivoAnalyticsHelper::LogLevelEvent(std::string_view eventFormat, bool logD0) {
  const std::string name = FormatForStage(eventFormat);
  FirebaseManager::LogEvent(name);
  if (GameService::UserPlayingDay() == 0 && logD0) FirebaseManager::LogEvent(name + "_d0");
}

void MivoAnalyticsHelper::LogLevelQuit() {
  const int level = GameService::CurrentLevel();
  const int quits = UserDataService::Instance().GetQuitTrackingData(level);
  std::string name = Format(level_quit, level);
  // The count is read here, not raised. For level 3 the first quit sends "level_3_quit", the
  // second "level_3_quit_2", and from the sixth on "level_3_quit_alot".
  if (quits > 1) name += quits > kMostQuitsCounted ? "_alot" : fmt::format("_{}", quits);
  AnalyticService::Log(name);
}

void MivoAnalyticsHelper::CheckLogCheckPoint(int checkPoint) {
  // The name is also the preference key that marks the checkpoint as sent, so a changed format
  // would send old checkpoints again. Number 7 gives "checkpoint_07".
  const std::string name = fmt::format("checkpoint_{:02}", checkPoint);
  if (Preferences::HasKey(name)) return;
  LogNormalEvent(name);
  Preferences::SetInt(name, 1);
}

void MivoAnalyticsHelper::OrvaneLogLevelStart() {
  AnalyticService::Log(level_start, {{"level", StageNumber()}});
}

void MivoAnalyticsHelper::OrvaneLogLevelComplete(int timePlayed) {
  AnalyticService::Log(level_complete, {{"level", StageNumber()}, {"timeplayed", timePlayed}});
}

void MivoAnalyticsHelper::OrvaneLogLevelFail() {
  // The stage number is part of the key, so each stage has its own count, which goes on across
  // runs and includes the failure being logged.
  const int failures = CountUp(fmt::format("ovc_failcount_{}", StageNumber()));
  AnalyticService::Log(level_fail, {{"level", StageNumber()}, {"failcount", failures}});
}

void MivoAnalyticsHelper::SetUserPropertiesOnStart() {
  const int day = GameService::UserPlayingDay();
  FirebaseManager::SetUserProperty("retent_type", std::to_string(day));
  // What follows happens once for each day of play, while "retent_type" above is sent on every
  // call. The fallback -1 lets day 0 through when nothing is stored yet.
  if (Preferences::GetInt(kLastPlayingDayKey, -1) == day) return;
  if (day == 0) SetUserLevelProperty(1);
  Preferences::SetInt(kLastPlayingDayKey, day);
  FirebaseManager::SetUserProperty("days_played", std::to_string(CountUp(kDaysPlayedKey)));
}

void MivoAnalyticsHelper::SetUserLevelProperty(int level) {
  // The value sent is one above the argument: 1 goes out as "2".
  FirebaseManager::SetUserProperty("level", std::to_string(SaturatingAdd(level, 1)));
}

void MivoAnalyticsHelper::SetUserPayingProperty(double payDolar) {
  try {
    // The thresholds apply to the sum of all payments, not to this one. A sum of 12 passes over 50
    // and 20 and sends "10"; below 2 nothing is sent.
    const float total = Preferences::GetFloat(kPaidKey) + static_cast<float>(payDolar);
    Preferences::SetFloat(kPaidKey, total);
    for (const int threshold : kPayingTypes) {
      if (total >= static_cast<float>(threshold))
        return FirebaseManager::SetUserProperty("paying_type", std::to_string(threshold));
    }
  } catch (const std::exception& error) {
    // The error ends here, so the code that handles the purchase carries on.
    Log::Error("{}", error.what());
  }
}

}  // namespace pinfall
