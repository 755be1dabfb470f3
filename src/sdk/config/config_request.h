#pragma once

#include "sdk/config/config_response.h"

namespace pinfall::sdk {

// What the AB service is told: the player's facts and the assignment that it gave last.
struct ConfigRequest {
  ConfigRequest();

  // Blocks. Throws when no reply of the right shape arrives.
  ConfigResponse Connect() const;

  NullableText runningAbTesting;
  std::string packageName;
  ValueMap abTestingConfigs;
  OrderedMap<bool> campaignMeta;
  ValueMap properties;
  PINFALL_FIELDS(runningAbTesting, packageName, abTestingConfigs, campaignMeta, properties)
};

}  // namespace pinfall::sdk
