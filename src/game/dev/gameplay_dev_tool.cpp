/*
 * Reads and writes the three touch sizes as preferences, with one pair of helpers that checks the
 * range in both directions. The board thus gets either a usable size or no override.
 */
#include "game/dev/gameplay_dev_tool.h"

#include "engine/core/preferences.h"

namespace pinfall {
namespace {

using SizeRange = GameplayDevTool::SizeRange;

std::optional<float> StoredSize(std::string_view key, float fallback, const SizeRange& range) {
  const float size = Preferences::GetFloat(key, fallback);
  // The range accepts 0, so the extra test turns a stored 0 into no override. While nothing is
  // stored, the fallback takes the same test.
  return size > 0 && range.Holds(size) ? std::optional(size) : std::nullopt;
}

bool StoreSize(std::string_view key, float size, const SizeRange& range) {
  // A refused size leaves the earlier one in place. 0 passes and is stored, which removes the
  // override.
  if (!range.Holds(size)) return false;
  Preferences::SetFloat(key, size);
  Preferences::Save();
  return true;
}

}  // namespace

std::optional<float> GameplayDevTool::HoleTouchColliderSize() {
  return StoredSize(kHoleTouchColliderSizeKey, kDefaultHoleTouchColliderSize, kTouchColliderSizes);
}
bool GameplayDevTool::SetHoleTouchColliderSize(float size) {
  return StoreSize(kHoleTouchColliderSizeKey, size, kTouchColliderSizes);
}

std::optional<float> GameplayDevTool::BoltTouchColliderSize() {
  return StoredSize(kBoltTouchColliderSizeKey, kDefaultBoltTouchColliderSize, kTouchColliderSizes);
}
bool GameplayDevTool::SetBoltTouchColliderSize(float size) {
  return StoreSize(kBoltTouchColliderSizeKey, size, kTouchColliderSizes);
}

std::optional<float> GameplayDevTool::TouchSize() {
  return StoredSize(kTouchSizeKey, kDefaultTouchSize, kTouchSizes);
}
bool GameplayDevTool::SetTouchSize(float size) { return StoreSize(kTouchSizeKey, size, kTouchSizes); }

}  // namespace pinfall
