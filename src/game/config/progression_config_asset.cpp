/*
 * Answers which milestone a level belongs to, by scanning a list read from packaged JSON on first
 * use.
 */
#include "game/config/progression_config_asset.h"

#include "engine/core/resources.h"
#include "game/config/shared_asset.h"
#include "game/data/entries.h"

namespace pinfall {

std::shared_ptr<ProgressionConfigAsset> ProgressionConfigAsset::Load() {
  return SharedAsset<ProgressionConfigAsset>(
      [] { return Resources::Load<ProgressionConfigAsset>("config/milestones.json"); });
}

const ProgressionConfig* ProgressionConfigAsset::GetProgressionAt(int level) const {
  // Both ends count: a range of 5 to 9 holds 5 and 9. Where ranges overlap, the earlier entry
  // wins.
  for (const ProgressionConfig& milestone : progressions) {
    if (milestone.start <= level && level <= milestone.clear) return &milestone;
  }
  return nullptr;
}

bool ProgressionConfigAsset::HasReward(int level) const {
  return FindEntry(progressions, &ProgressionConfig::clear, level) != nullptr;
}

}  // namespace pinfall
