#pragma once

#include "sdk/config/config_response.h"

namespace pinfall::sdk {

// The last reply of the AB service, from this run or an earlier one. Any thread.
class OvConfigRepo {
 public:
  // Its key in the data store.
  static constexpr const char* Config = "ORVANE_CONFIG_VER_2_";

  static void Save(ConfigResponse reply);

  static ValueMap Configs();
  // Whether the service has sent any configuration: until then the typed ones hold their defaults only.
  static bool HasConfigs();
  static ValueMap NonTestConfigs();
  static ValueMap TestingConfigs();
  static NullableText RunningAbTesting();
  static OrderedMap<bool> CampaignMeta();
};

}  // namespace pinfall::sdk
