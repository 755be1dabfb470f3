/*
 * Splits the values by the test's field list: `NonTestConfigs` drops the listed fields from a
 * copy, `TestingConfigs` looks up each of them.
 */
#include "sdk/config/config_response.h"

namespace pinfall::sdk {

ValueMap ConfigResponse::NonTestConfigs() const {
  ValueMap others = configs;
  for (const std::string& field : abTestingFields) others.Remove(field);
  return others;
}

ValueMap ConfigResponse::TestingConfigs() const {
  ValueMap testing;
  for (const std::string& field : abTestingFields) {
    const Json* value = configs.Find(field);
    testing[field] = value ? *value : Json();
  }
  return testing;
}

}  // namespace pinfall::sdk
