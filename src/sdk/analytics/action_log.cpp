/*
 * Makes records of the player's steps, linking each to the step before it. The last step and its
 * time sit in one shared trail, so making a record moves the trail on even if it is never sent.
 */
#include "sdk/analytics/analytic_config.h"
#include "sdk/analytics/log_wrappers.h"
#include "sdk/analytics/logs.h"
#include "sdk/analytics/play_time_check_service.h"
#include "sdk/core/ov_game_obj.h"
#include "sdk/core/stop_threads.h"
#include "sdk/data/ov_player_info_repo.h"

namespace pinfall::sdk {
namespace {

struct Trail {
  Trail() {
    OvGameObj::OnGameContinue->Add([] { OvActionLog("GameContinue").Send(); });
    // The record is made in the handler, so that its time is that of the stop.
    OvGameObj::OnGameStop->Add(
        [] { StopThreads::Start([record = OvActionLog("GameStop")] { DataWrapper(record).Send(); }); });
  }

  const std::string SessionGuid = LogIds::Next();
  std::mutex mutex;
  std::string LastAction = "GameStart";
  std::int64_t LastActionTime = PlayTimeCheckService::SessionStartTime();
};
PerRun<Trail> trail;

}  // namespace

OvActionLog::OvActionLog(std::string actionName)
    : BaseOrvaneLog("OvActionLog"),
      aTo(std::move(actionName)),
      sessionId(OvPlayerInfoRepo::SessionId()),
      sessionUid(trail->SessionGuid) {
  const std::int64_t now = OvTime::CurrentTimeSec();
  const std::scoped_lock lock(trail->mutex);
  // With "GameStart" at 100 in the trail, "Shop" at 130 gets `aFrom` "GameStart" and `aTime` 30.
  // One lock covers both swaps, so threads can't mix their steps.
  aFrom = std::exchange(trail->LastAction, aTo);
  aTime = static_cast<int>(now - std::exchange(trail->LastActionTime, now));
}

std::string OvActionLog::ToJson() const { return Write(*this); }

void OvActionLog::Send() {
  if (AnalyticConfigs::Instance()->ovCoreAnalyticActionLogEnable) BaseOrvaneLog::Send();
}

}  // namespace pinfall::sdk
