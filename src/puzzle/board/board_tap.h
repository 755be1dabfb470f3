#pragma once

#include "puzzle/board/board_hole.h"
#include "puzzle/board/bolt.h"
#include "puzzle/mechanics/turbine.h"

namespace pinfall {

// What lies under the player's finger. A turbine counts before a bolt, and a bolt before a hole.
struct BoardTap {
  static constexpr float DEFAULT_TOUCH_SIZE = 0.1f;

  Turbine* turbine = nullptr;
  Bolt* bolt = nullptr;
  BoardHole* hole = nullptr;

  // The finger's radius, which a developer may have changed.
  static float Radius();
  static BoardTap At(Vec2 worldPoint);
};

}  // namespace pinfall
