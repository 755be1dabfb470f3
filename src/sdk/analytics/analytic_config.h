#pragma once

#include "sdk/config/orvane_config.h"
#include "sdk/core/orvane_log.h"

namespace pinfall::sdk {

struct AnalyticConfig : OrvaneConfig {
  // Stops single posts only, not batches.
  bool ovCoreAnalyticShouldNotSendLogToServer = false;
  bool ovCoreAnalyticActionLogEnable = false;
  PINFALL_FIELDS(ovCoreAnalyticShouldNotSendLogToServer, ovCoreAnalyticActionLogEnable)
};

struct ActionLogConfig : OrvaneConfig {
  bool ovCoreAnalyticActionLogEnable = false;
  PINFALL_FIELDS(ovCoreAnalyticActionLogEnable)
};

struct AnalyticConfigs {
  // The switches of the latest download. Any thread.
  static std::shared_ptr<const AnalyticConfig> Instance() { return OrvaneConfig::Instance<AnalyticConfig>(); }
};

class AnalyticLogger : public OrvaneLog<AnalyticLogger> {
 public:
  std::string GetColor() const override { return "#35adcf"; }
};

}  // namespace pinfall::sdk
