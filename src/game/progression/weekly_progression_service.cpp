/*
 * Runs the clock of the weekly event and keeps its saved state. `Init` begins a new week when the
 * stored end has passed; after that `Update` looks at the clock through `CheckEventTime`, which
 * raises its two events around `ResetEvent`. The end of the week is kept in the preferences and
 * cached in `endOfEvent`, while the progress on the ladder is part of the player's profile.
 * `Update` does nothing until `Init` has run.
 */
#include "game/progression/weekly_progression_service.h"

#include "engine/core/culture.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "framework/gui/gui_manager_base.h"
#include "game/config/content_table.h"
#include "game/data/user_data_service.h"
#include "game/progression/progression_base_impl.h"
#include "game/screens/gui_name.h"
#include "game/services/game_service.h"

namespace pinfall {

// Emits the members of the base template here, where `progression_base_impl.h` is included, so
// that code which sees only `progression_base.h` can link to them.
template class ProgressionBase<WeeklyProgressionService, WeeklyProgressionConfig, WeeklyProgression,
                               WeeklyProgressionReward>;

namespace {

using namespace std::chrono;

// Stands in for a missing or unreadable end date. It lies before any real time, so the next `Init`
// finds the week over and begins a new one.
constexpr LocalTime kEarliestDate = local_days(year(1) / January / 1);

local_days Today() { return floor<days>(WeeklyProgressionService::Now()); }

// A Thursday gives 3, so `ComingMonday` goes back 3 days and on 7, which is 4 days ahead. A Monday
// gives 0 and lands 7 days ahead.
int DaysSinceMonday() { return WeeklyProgressionService::ConvertDayOfWeekToInt(weekday(Today())); }

// On a Monday, the next one.
LocalTime ComingMonday() { return Today() - days(DaysSinceMonday()) + weeks(1); }

// Also the stored form of the end date, so `ParseDate` in `EndOfEvent` has to be able to read it
// back.
std::string Written(LocalTime time) { return Culture::Current().Format(time); }

}  // namespace

WeeklyProgressionService::WeeklyProgressionService()
    : boosterConfigAsset(BoosterConfigAsset::Load()), ticketIcon("icons/ticket") {
  config = WeeklyProgressionConfig::Load();
}

LocalTime WeeklyProgressionService::EndOfEvent() {
  // The preferences are read only while the cache is empty. `ResetEvent` fills the cache itself,
  // so the new end counts from then on without being parsed.
  if (!*endOfEvent)
    *endOfEvent =
        Culture::Current().ParseDate(Preferences::GetString(END_EVENT_PREF)).value_or(kEarliestDate);
  return **endOfEvent;
}

int WeeklyProgressionService::ConvertDayOfWeekToInt(weekday day) {
  // ISO numbers the days from Monday as 1 to Sunday as 7, hence the minus 1. An invalid weekday
  // counts as Monday.
  return day.ok() ? static_cast<int>(day.iso_encoding()) - 1 : 0;
}

bool WeeklyProgressionService::IsActive() { return GameService::CurrentLevel() >= kFirstActiveLevel; }

// The flag is stored inverted: 0 stands for a new week, 1 for one that was shown.
bool WeeklyProgressionService::HasNewEvent() { return Preferences::GetInt(NEW_EVENT_PREF) == 0; }

void WeeklyProgressionService::SetHasNewEvent(bool isNew) {
  Preferences::SetInt(NEW_EVENT_PREF, isNew ? 0 : 1);
  Preferences::Save();
}

void WeeklyProgressionService::ShowWeeklyEventProgressionPopup() {
  if (auto* screens = GUIManagerBase::instance())
    screens->ShowGUI(GUIName::GUI_WeeklyEventProgressionPopupHandler);
}

Routine WeeklyProgressionService::DownloadConfig(std::string url, std::string debugUrl) {
  auto download = TableDownload::From(std::move(url), std::move(debugUrl));
  download.isTable = WeeklyProgressionConfig::IsWeeklyTable;
  // The callback holds its own reference to the config, so a late table still has a live object to
  // fill.
  download.apply = [table = config](const std::string& text) { table->ApplyConfig(text); };
  Log::Info("[WeeklyProgressionService] DownloadConfig: {}", download.url);
  const int remaining = co_await WaitForTable(std::move(download));
  Log::Info("[WeeklyProgressionService] DownloadConfig DONE: {}", remaining);
}

void WeeklyProgressionService::Init(bool catchUp) {
  Log::Info("[WeeklyProgressionService] Init {} EndOfEvent: {}", Written(Now()), Written(EndOfEvent()));
  // An expired week is cleared before the base starts, and without raising the end and start
  // events. On the first call `isInited` is still false, which keeps `ResetEvent` from calling
  // `SetupProgress` ahead of the base's own start.
  if (Now() >= EndOfEvent()) ResetEvent();
  ProgressionBase::Init(catchUp);
  isInited = true;
}

// The new week and its empty ladder reach the disk in one write.
void WeeklyProgressionService::ResetEvent() {
  Log::Info("[WeeklyProgressionService] ResetEvent");
  *endOfEvent = ComingMonday();
  Preferences::SetString(END_EVENT_PREF, Written(EndOfEvent()));
  Preferences::SetInt(NEW_EVENT_PREF, 0);
  Save(ProgressionSavedData{});
  if (isInited) SetupProgress(1);
}

void WeeklyProgressionService::CheckEventTime() {
  if (Now() < EndOfEvent()) return;
  // Listeners here still find the progress and end time of the old week; those of `OnEventStart`
  // find the new ones.
  OnEventEnd.Raise();
  ResetEvent();
  OnEventStart.Raise();
}

void WeeklyProgressionService::Update() {
  if (!isInited || !IsActive()) return;
  updateInterval -= Time::Delta();
  if (updateInterval > 0) return;
  updateInterval = kEndCheckInterval;
  CheckEventTime();
}

ProgressionSavedData* WeeklyProgressionService::GetProgressionSavedData() {
  auto& saved = UserDataService::Instance().Profile().progressionSavedData;
  // `saved` refers to the field that `Save` fills, so it holds a value when it is dereferenced.
  // The pointer leads into the profile itself: whoever changes data through it must save the
  // profile afterwards, as `Collect` does.
  if (!saved) Save(ProgressionSavedData{});
  return &*saved;
}

void WeeklyProgressionService::Save(const ProgressionSavedData& data) {
  UserDataService& profile = UserDataService::Instance();
  profile.Profile().progressionSavedData = data;
  profile.Save(true);
  Log::Info("WeeklyProgressionService Save: {}", ToJson(data).Dump());
}

int WeeklyProgressionService::AddProgress(int value, bool remain) {
  // While the event is inactive the points are dropped, not kept for later.
  return IsActive() ? ProgressionBase::AddProgress(value, remain) : 0;
}

void WeeklyProgressionService::NextMonday() {
  Log::Info("[WeeklyProgressionService] NextMonday: {} DayOfWeek: {} diff: {}", Written(ComingMonday()),
            weekday(Today()).c_encoding(), -DaysSinceMonday());
}

}  // namespace pinfall
