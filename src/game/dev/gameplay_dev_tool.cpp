#include "game/dev/gameplay_dev_tool.h"

#include "engine/core/preferences.h"

namespace pinfall {
namespace {

std::optional<float> StoredSize(std::string_view key, float fallback) {
  const float size = Preferences::GetFloat(key, fallback);
  return size > 0 ? std::optional(size) : std::nullopt;
}

void StoreSize(std::string_view key, float size) {
  Preferences::SetFloat(key, size);
  Preferences::Save();
}

}  // namespace

std::optional<float> GameplayDevTool::HoleTouchColliderSize() {
  return StoredSize(kHoleTouchColliderSizeKey, kDefaultHoleTouchColliderSize);
}
void GameplayDevTool::SetHoleTouchColliderSize(float size) { StoreSize(kHoleTouchColliderSizeKey, size); }

std::optional<float> GameplayDevTool::BoltTouchColliderSize() {
  return StoredSize(kBoltTouchColliderSizeKey, kDefaultBoltTouchColliderSize);
}
void GameplayDevTool::SetBoltTouchColliderSize(float size) { StoreSize(kBoltTouchColliderSizeKey, size); }

std::optional<float> GameplayDevTool::TouchSize() { return StoredSize(kTouchSizeKey, kDefaultTouchSize); }
void GameplayDevTool::SetTouchSize(float size) { StoreSize(kTouchSizeKey, size); }

}  // namespace pinfall
