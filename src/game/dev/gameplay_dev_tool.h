#pragma once

#include <optional>
#include <string_view>

#include "engine/core/per_run.h"

namespace pinfall {

// What the level screen's developer panel sets and the board reads. A size is a preference that overrides
// the board's own; storing 0 removes the override.
class GameplayDevTool {
 public:
  // The sizes while none has been stored.
  static constexpr float kDefaultHoleTouchColliderSize = 0.7f;
  static constexpr float kDefaultBoltTouchColliderSize = 0.7f;
  static constexpr float kDefaultTouchSize = 0.1f;
  // The preferences that hold them.
  static constexpr std::string_view kHoleTouchColliderSizeKey = "DevTool_HoleTouchColliderSize";
  static constexpr std::string_view kBoltTouchColliderSizeKey = "DevTool_BoltTouchColliderSize";
  static constexpr std::string_view kTouchSizeKey = "DevTool_TouchSize";

  static std::optional<float> HoleTouchColliderSize();
  static void SetHoleTouchColliderSize(float size);
  static std::optional<float> BoltTouchColliderSize();
  static void SetBoltTouchColliderSize(float size);
  // The radius of the tap test.
  static std::optional<float> TouchSize();
  static void SetTouchSize(float size);

  // Holes and bolts flash their touch areas. Off at every start.
  static bool DebugTouch() { return *showDebugTouch; }
  static inline PerRun<bool> showDebugTouch;
};

}  // namespace pinfall
