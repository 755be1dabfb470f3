#pragma once

#include <optional>
#include <string_view>

#include "engine/core/per_run.h"
#include "engine/physics/limits.h"

namespace pinfall {

// What the level screen's developer panel sets and the board reads. A size is a preference that overrides
// the board's own; storing 0 removes the override.
class GameplayDevTool {
 public:
  // The sizes that the engine takes, and 0.
  struct SizeRange {
    float min;
    float max;

    bool Holds(float size) const { return size == 0 || (size >= min && size <= max); }
  };
  // A hole's and a bolt's touch area is a collider, and the tap test a query of that radius.
  static constexpr SizeRange kTouchColliderSizes{limits::kMinLength, limits::kMaxReach};
  static constexpr SizeRange kTouchSizes{0, limits::kMaxMagnitude};

  // The sizes while none has been stored.
  static constexpr float kDefaultHoleTouchColliderSize = 0.7f;
  static constexpr float kDefaultBoltTouchColliderSize = 0.7f;
  static constexpr float kDefaultTouchSize = 0.1f;
  // The preferences that hold them.
  static constexpr std::string_view kHoleTouchColliderSizeKey = "DevTool_HoleTouchColliderSize";
  static constexpr std::string_view kBoltTouchColliderSizeKey = "DevTool_BoltTouchColliderSize";
  static constexpr std::string_view kTouchSizeKey = "DevTool_TouchSize";

  // The getters give no override for a stored size outside its range, as an older game may have left; the
  // setters store nothing for one, and answer false.
  static std::optional<float> HoleTouchColliderSize();
  static bool SetHoleTouchColliderSize(float size);
  static std::optional<float> BoltTouchColliderSize();
  static bool SetBoltTouchColliderSize(float size);
  // The radius of the tap test.
  static std::optional<float> TouchSize();
  static bool SetTouchSize(float size);

  // Holes and bolts flash their touch areas. Off at every start.
  static bool DebugTouch() { return *showDebugTouch; }
  static inline PerRun<bool> showDebugTouch;
};

}  // namespace pinfall
