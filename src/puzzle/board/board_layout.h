#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/template.h"
#include "engine/tween/animator.h"

namespace pinfall {

// The templates of the board's pieces. Each has the component of its name on its root.

// It has no picture and no collider until it is given a piece.
Template BarTemplate();
// A bar's cut-out, for `Bar::AddHole`.
Template BoardMaskTemplate();
Template BoltTemplate();
Template BoardHoleTemplate();
Template ChainTemplate();

// The stack on the board, from the bottom. Bars take the orders 1 to 10, by their layer.
struct BoardOrder {
  static constexpr int kHole = -2;
  static constexpr int kBuriedItem = -1;
  static constexpr int kChain = 20;
  static constexpr int kBolt = 30;
  static constexpr int kItem = 35;
  static constexpr int kRaisedBolt = 40;
};

// Each makes a new child.
SpriteRenderer& AddPicture(SceneObject& parent, std::string name, std::string_view sprite, int order = 0,
                           Vec2 position = {});
// A white number that fits a badge on a bolt.
WorldText& AddBadgeNumber(SceneObject& parent, int order);

class CircleCollider;
// A circle on the object that taps find and nothing touches.
CircleCollider& AddTapCircle(SceneObject& object, int layer, float radius);
// The circle that `DebugTouch` shows.
void AddDebugCircle(SceneObject& piece);
// Poses the object for ever, with a phase that runs from 0 to 1 in each period.
void AddLoop(SceneObject& object, float period, std::function<void(SceneObject&, float phase)> pose);
// One smooth swing between -1 and 1 in each period.
inline float Wave(float phase) { return std::sin(2 * kPi * phase); }

}  // namespace pinfall
