/*
 * Finds the pieces under a finger with one circle query around the point, keeping the first bolt
 * and the first hole that it meets; what it does not meet stays null.
 */
#include "puzzle/board/board_tap.h"

#include "engine/physics/physics.h"
#include "game/dev/gameplay_dev_tool.h"

namespace pinfall {

float BoardTap::Radius() { return GameplayDevTool::TouchSize().value_or(DEFAULT_TOUCH_SIZE); }

BoardTap BoardTap::At(Vec2 worldPoint) {
  BoardTap tap;
  for (const Collider* collider : Physics::OverlapCircle(worldPoint, Radius())) {
    const SceneObject& object = collider->Object();
    if (object.Layer() == BoardLayer::kBolt && !tap.bolt) {
      tap.bolt = object.GetInParent<Bolt>();
      // Turbines share the bolts' layer, so one is looked for only when no bolt owns the collider.
      if (!tap.bolt) tap.turbine = object.GetInParent<Turbine>();
    } else if (object.Layer() == BoardLayer::kHole && !tap.hole) {
      tap.hole = object.GetInParent<BoardHole>();
    }
  }
  return tap;
}

}  // namespace pinfall
