/*
 * Builds the funnel, level, property, retention and session records, keeping in the data store
 * what later records depend on. That is the entry time of each funnel step, the first pass and the
 * counts of each level, and the total time of each mode. Funnel and session records write it in
 * their constructors, a level record in Send just before it goes out.
 */
#include "engine/core/log.h"
#include "sdk/analytics/logs.h"
#include "sdk/data/ov_data_pool.h"
#include "sdk/data/ov_player_info_repo.h"

namespace pinfall::sdk {
namespace {

OvDataPool& Pool() { return OvDataPool::Instance(); }

}  // namespace

OvFunnelLog::OvFunnelLog(const std::string& funnelName, std::string action, int priority, int currentLevel)
    : BaseOrvaneLog("OvFunnelLog"),
      funnelName(funnelName),
      priority(std::max(priority, 0)),
      action(std::move(action)),
      currentLevel(currentLevel) {
  const auto keyOf = [&](std::int64_t step) { return funnelName + std::to_string(step); };
  // Looks one step back: step 2 asks for the key of step 1, such as Tutorial1. A missing one is
  // logged, and the step is stored all the same.
  if (priority != 0 && !Pool().HasKey(keyOf(std::int64_t{priority} - 1))) {
    Log::Error("Dwh Log invalid logic : Funnel {} not created in order in this device instance", funnelName);
  }
  // A repeated step takes the new time, so entering step 0 again also moves funnelDay.
  Pool().Compute<UtcTime>(keyOf(priority), [&](std::optional<UtcTime> entered) {
    if (entered) {
      Log::Error("Dwh Log invalid logic : This device already joined the funnel {0} of the priority {1}",
                 funnelName, priority);
    }
    return Calendar::UtcNow();
  });
  // Stands in when step 0 has no stored time: today's local midnight, in UTC as the stored times
  // are.
  const UtcTime midnight = Calendar::ToUtc(OvTime::DateOf(Calendar::LocalNow()));
  funnelDay = OvTime::DateToString(Calendar::ToLocal(Pool().GetOrSet(keyOf(0), midnight)));
}

std::string OvFunnelLog::ToJson() const { return Write(*this); }

OvLevelLog::OvLevelLog(int currentLevel, std::string difficulty, LevelStatus status, TimeSpan duration,
                       int wave)
    : BaseOrvaneLog("OvLevelLog"),
      currentLevel(std::max(currentLevel, 0)),
      difficulty(std::move(difficulty)),
      status(status),
      duration(static_cast<int>(duration.count())),
      wave(wave) {}

std::string OvLevelLog::ToJson() const { return Write(*this); }
std::string OvLevelLog::LevelId() const { return fmt::format("{}_Difficulty_{}", currentLevel, difficulty); }

void OvLevelLog::Send() {
  using enum LevelStatus;
  Pool().Compute<std::int64_t>("HasPassedLevel_" + LevelId(), [this](std::optional<std::int64_t> passedAt) {
    if (passedAt && status == Fail) status = ReplayFail;
    if (passedAt && status == Pass) status = ReplayPass;
    // Only a first pass gets further. Later ones have become ReplayPass and return the time
    // already stored, and a fail or skip before any pass returns no time.
    if (status != Pass) return passedAt;
    OvPlayerInfoRepo::SetMaxPassedLevel(currentLevel);
    return std::optional(OvTime::CurrentTimeSec());
  });
  // Read after the pass was recorded, since this attempt may have raised it.
  level = OvPlayerInfoRepo::MaxPassedLevel();
  // Adding 0 reads the count without changing it.
  failCount =
      Pool().Increase("Fail_Count_Level_" + LevelId(), status == Fail || status == ReplayFail ? 1 : 0);
  playCount = Pool().Increase("Play_Count_Level_" + LevelId(), 1);
  BaseOrvaneLog::Send();
}

OvPropertyLog::OvPropertyLog(std::string pName, std::string pValue, int priority, int currentLevel)
    : BaseOrvaneLog("OvPropertyLog"),
      pName(std::move(pName)),
      pValue(std::move(pValue)),
      priority(std::max(priority, 0)),
      currentLevel(currentLevel) {}

std::string OvPropertyLog::ToJson() const { return Write(*this); }

OvRetentionLog::OvRetentionLog(int day, LocalTime localDate)
    : BaseOrvaneLog("OvRetentionLog"), day(day), localDate(OvTime::DateToString(localDate)) {}

std::string OvRetentionLog::ToJson() const { return Write(*this); }

// In the last initializer this->sessionTime is the member, already an int; the bare name would be
// the TimeSpan parameter.
OvSessionLog::OvSessionLog(const std::string& gameMode, TimeSpan sessionTime, int currentLevel)
    : BaseOrvaneLog("OvSessionLog"),
      gameMode(gameMode),
      sessionId(OvPlayerInfoRepo::SessionId()),
      sessionTime(static_cast<int>(sessionTime.count())),
      currentLevel(currentLevel),
      modeTotalTime(Pool().Increase<std::int64_t>("Session_Total_" + gameMode, this->sessionTime)) {}

std::string OvSessionLog::ToJson() const { return Write(*this); }

}  // namespace pinfall::sdk
