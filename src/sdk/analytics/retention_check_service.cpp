/*
 * Decides at each start, by calendar days on the local clock, whether a retention record is due,
 * and then stores this start's time.
 */
#include "sdk/analytics/retention_check_service.h"

#include "sdk/actions/chain_actions.h"
#include "sdk/analytics/logs.h"
#include "sdk/data/ov_data_pool.h"
#include "sdk/data/ov_player_info_repo.h"

namespace pinfall::sdk {
namespace {

int DaysSince(LocalTime then) {
  // Both times are cut to their dates first, so 23:50 to 00:10 the next day counts as 1 day.
  const auto passed = OvTime::DateOf(Calendar::LocalNow()) - OvTime::DateOf(then);
  return static_cast<int>(passed / std::chrono::days(1));
}

}  // namespace

void RetentionCheckService::Init() {
  OvDataPool::Instance().Compute<LocalTime>(LatestLoginDateKey, [](std::optional<LocalTime> latest) {
    // RetentionChanged still reads the previous start here, as the new time is stored only from
    // the value returned below.
    if (!latest || RetentionChanged()) {
      std::make_shared<WaitInit>([] { OvRetentionLog(Retention(), FirstLoginDate()).Send(); })->Schedule();
    }
    return Calendar::LocalNow();
  });
}

LocalTime RetentionCheckService::FirstLoginDate() { return OvPlayerInfoRepo::FirstLoginDate(); }

int RetentionCheckService::Retention() { return std::max(DaysSince(FirstLoginDate()), 0); }

bool RetentionCheckService::RetentionChanged() {
  return DaysSince(OvDataPool::Instance().GetOrDefault(LatestLoginDateKey, FirstLoginDate())) > 0;
}

}  // namespace pinfall::sdk
