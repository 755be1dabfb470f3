/*
 * Measures the time played in the current foreground stretch and reports it at each stop; a
 * continue starts the next stretch.
 */
#include "sdk/analytics/play_time_check_service.h"

#include "sdk/analytics/log_wrappers.h"
#include "sdk/analytics/logs.h"
#include "sdk/core/ov_game_obj.h"
#include "sdk/core/stop_threads.h"

namespace pinfall::sdk {
namespace {

struct Starts {
  const std::int64_t ofSession = OvTime::CurrentTimeSec();
  std::int64_t ofStretch = ofSession;
};
PerRun<Starts> starts;

void Report() {
  const std::chrono::seconds played(OvTime::CurrentTimeSec() - starts->ofStretch);
  // The capture builds the record here, which adds the time to the mode's total at once; only the
  // blocking post is left to StopThreads.
  StopThreads::Start(
      [record = OvSessionLog(PlayTimeCheckService::TotalTimeKey, played, 0)] { DataWrapper(record).Send(); });
}

}  // namespace

void PlayTimeCheckService::Init() {
  starts->ofStretch = SessionStartTime();
  OvGameObj::OnGameStop->Add(Report);
  OvGameObj::OnGameContinue->Add([] { starts->ofStretch = OvTime::CurrentTimeSec(); });
}

std::int64_t PlayTimeCheckService::SessionStartTime() { return starts->ofSession; }

}  // namespace pinfall::sdk
