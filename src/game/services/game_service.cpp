/*
 * Answers where the player stands and which features are on, from preferences, the parsed remote
 * configuration and the config assets. Getters that need the instance ask for it with
 * GetInstance(false) and have an answer ready when it or its asset is absent. The first day of
 * play is stored as a file time in text form, and the day count worked out from it is kept in
 * _UserPlayingDay for the run, so code that moves the stored day must also reset that count.
 */
#include "game/services/game_service.h"

#include "engine/core/calendar.h"
#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "game/config/bar_config_asset.h"
#include "game/config/level_config_asset.h"
#include "game/config/mivo_orvane_config.h"
#include "game/data/file_time.h"
#include "game/data/user_data_service.h"
#include "game/dev/dev_tool.h"
#include "platform/haptics.h"
#include "platform/platform.h"
#include "sdk/config/ov_config_repo.h"

namespace pinfall {
namespace {

constexpr std::string_view kStageKey = "CurrentLevel";
constexpr std::string_view kLastInterstitialLevelKey = "LastLevelShownInter";
// Of a run without a level table.
constexpr int kFallbackMaxLevel = 65;

using Day = std::chrono::sys_days;
constexpr std::int64_t kLastFileTime = ToFileTime(Day(std::chrono::year(9999) / 12 / 31));

PerRun<std::optional<int>> _UserPlayingDay;  // NOLINT(bugprone-reserved-identifier): the name is fixed

Day Today() { return std::chrono::floor<std::chrono::days>(Calendar::UtcNow()); }

std::optional<Day> StoredFirstDay() {
  const auto fileTime = ParseInt64(Preferences::GetString(GameService::UserPlayingDayKey));
  // Text that is no number and a time out of range both count as no stored day, so UserPlayingDay
  // then starts again from today.
  if (!fileTime || *fileTime < 0 || *fileTime > kLastFileTime) return std::nullopt;
  return std::chrono::floor<std::chrono::days>(FromFileTime(*fileTime));
}

void StoreFirstDay(Day day) {
  Preferences::SetString(GameService::UserPlayingDayKey, std::to_string(ToFileTime(day)));
}

}  // namespace

const FirebaseConfig* GameService::RemoteConfig() {
  const GameService* service = GetInstance(false);
  // The pointer leads into the service's own optional, so it is good only while that instance
  // lives and keeps its configuration.
  return service && service->FirebaseRemoteConfig ? &*service->FirebaseRemoteConfig : nullptr;
}

int GameService::CurrentLevelIndex() { return std::max(0, Preferences::GetInt(kStageKey)); }

void GameService::SetCurrentLevelIndex(int index) {
  Preferences::SetInt(kStageKey, index);
  Preferences::Save();
}

int GameService::MaxLevel() {
  const GameService* service = GetInstance(false);
  if (!service || !service->levelConfigAsset) return kFallbackMaxLevel;
  // The table has one row for each stage, so 130 rows give 65 levels, and so do 131, as the
  // division drops the odd row.
  return service->levelConfigAsset->LevelCount() / 2;
}

int GameService::LastLevelShownInter() { return std::max(0, Preferences::GetInt(kLastInterstitialLevelKey)); }

void GameService::SetLastLevelShownInter(int level) {
  Preferences::SetInt(kLastInterstitialLevelKey, level);
  Preferences::Save();
}

int GameService::UserPlayingDay() {
  // Worked out on the first call only. With a first day of 3 May, a call on 5 May gives 2, and a
  // call on the first day itself gives 0.
  if (!*_UserPlayingDay) {
    if (!StoredFirstDay()) StoreFirstDay(Today());
    // A clock that was set back makes it the first day, not one before it.
    *_UserPlayingDay = std::max(0, static_cast<int>((Today() - StoredFirstDay().value_or(Today())).count()));
  }
  return **_UserPlayingDay;
}

void GameService::AddUserPlayingDay() {
  const std::optional<Day> firstDay = StoredFirstDay();
  if (!firstDay) return Log::Error("[GameService] The first day of play can't be read");
  // An earlier first day makes the count higher: on 5 May, moving it from 3 May to 2 May turns 2
  // into 3. The reset at the end is what lets this run see it.
  const Day earlier = *firstDay - std::chrono::days(1);
  StoreFirstDay(earlier);
  Preferences::Save();
  Log::Info("[GameService] First day of play: {}", Culture::Current().Format(ClockFace(earlier)));
  _UserPlayingDay->reset();
}

bool GameService::EnableDailyRewardFeature() const {
  return !FirebaseRemoteConfig || FirebaseRemoteConfig->enableDailyBonus;
}

bool GameService::IsEnableBuildingMode() {
  // The SDK's configuration wins when it has one. Otherwise the Firebase one decides, and with
  // neither the building mode is on.
  if (sdk::OvConfigRepo::HasConfigs())
    return sdk::OrvaneConfig::Instance<MivoOrvaneConfig>()->enable_building_mode;
  return !RemoteConfig() || RemoteConfig()->enable_building_mode;
}

bool GameService::DebugMode() { return DevTool::DebugMode(); }

bool GameService::EnableHaptic() {
  const UserDataService* profile = UserDataService::GetInstance(false);
  return profile && profile->UserData() && profile->UserData()->EnableHaptic;
}

void GameService::DoHaptic() {
  if (EnableHaptic()) Platform::Get<Haptics>().PlayMediumImpact();
}

const BarDefine* GameService::GetBarDefine(BarLayer layer) {
  const GameService* service = GetInstance(false);
  const auto bars = service && service->barConfigAsset ? service->barConfigAsset : BarConfigAsset::Load();
  return bars->GetBarDefine(layer);
}

}  // namespace pinfall
