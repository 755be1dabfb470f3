#pragma once

#include "engine/scene/component.h"
#include "sdk/analytics/dwh_log.h"

namespace pinfall::sdk {

// Button handlers that send one sample record each, for trying out an event-log service.
class TestScript : public Component {
 public:
  void SendResourceLog() { DWHLog::Log().ResourceLog(FlowType::Source, "reward", "daily_gift", "gold", 100); }
  void SendInAppLog() { DWHLog::Log().InAppLog("sample_pack", "USD", 0.99, "transaction", "token", "shop"); }
  void SendLevelLog() { DWHLog::Log().LevelLog(1, TimeSpan(60), 0, "easy", LevelStatus::Pass); }
  void SendAdsLog() { DWHLog::Log().AdsLog(AdType::Interstitial, "level_end"); }
};

}  // namespace pinfall::sdk
