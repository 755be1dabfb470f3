#include "game/dev/gameplay_dev_tool.h"

#include "engine/core/preferences.h"

namespace pinfall {
namespace {

constexpr std::string_view kHoleKey = "DevTool_HoleTouchColliderSize";
constexpr std::string_view kBoltKey = "DevTool_BoltTouchColliderSize";
constexpr std::string_view kTouchKey = "DevTool_TouchSize";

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
  return StoredSize(kHoleKey, kDefaultHoleTouchColliderSize);
}
void GameplayDevTool::SetHoleTouchColliderSize(float size) { StoreSize(kHoleKey, size); }

std::optional<float> GameplayDevTool::BoltTouchColliderSize() {
  return StoredSize(kBoltKey, kDefaultBoltTouchColliderSize);
}
void GameplayDevTool::SetBoltTouchColliderSize(float size) { StoreSize(kBoltKey, size); }

std::optional<float> GameplayDevTool::TouchSize() { return StoredSize(kTouchKey, kDefaultTouchSize); }
void GameplayDevTool::SetTouchSize(float size) { StoreSize(kTouchKey, size); }

}  // namespace pinfall
