#pragma once

#include <string>

#include "engine/core/record.h"
#include "sdk/config/orvane_config.h"

namespace pinfall {

// The game's share of the SDK's AB-testing configuration.
struct MivoOrvaneConfig : sdk::OrvaneConfig {
  std::string levelConfig;
  std::string dailyBonusConfig;
  bool enable_building_mode = true;
  PINFALL_FIELDS(levelConfig, dailyBonusConfig, enable_building_mode)
};

}  // namespace pinfall
