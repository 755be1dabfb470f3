/*
 * Picks the entry of a remote setting that fits a level or a number of losses.
 */
#include "game/config/firebase_config.h"

namespace pinfall {

const AdIntervalConfig::Config* AdIntervalConfig::GetConfig(int level) const {
  for (const Config& range : data) {
    // Both ends belong to the range: by default level 10 gets 90 s and level 11 gets 70 s.
    if (range.level_start <= level && level <= range.level_end) return &range;
  }
  return nullptr;
}

const DynamicDifficultyConfig::BonusBooster* DynamicDifficultyConfig::GetBonusBooster(int loseCount) const {
  // The last entry passed: with entries for 3, 4 and 5 losses, 2 gives null and 7 gives the entry
  // for 5. Stopping early relies on the ascending order.
  const BonusBooster* reached = nullptr;
  for (const BonusBooster& entry : bonusBoosters) {
    if (entry.loseCount == loseCount) return &entry;
    if (entry.loseCount > loseCount) break;
    reached = &entry;
  }
  return reached;
}

}  // namespace pinfall
