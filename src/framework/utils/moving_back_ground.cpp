/*
 * Advances a stored position at each fixed step, wraps it at the markers and then writes it to the
 * object.
 */
#include "framework/utils/moving_back_ground.h"

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace pinfall {

void MovingBackGround::UpdateBoundCollider() {
  const Vec2 scaled = Object().Require<SpriteRenderer>().LocalBounds().Size() * Object().WorldScale();
  Size = {std::abs(scaled.x), std::abs(scaled.y)};
}

void MovingBackGround::FixedUpdate() {
  curPos += Direction * (Speed * Time::Delta());
  const float halfWidth = Size.x / 2;
  // With a width of 10 and markers at -20 and 20, a strip moving right jumps once its centre
  // passes 25, and lands on -25.
  if (Direction.x > 0 && curPos.x - halfWidth > Right->Position().x) {
    curPos.x = Left->Position().x - halfWidth;
  } else if (Direction.x < 0 && curPos.x + halfWidth < Left->Position().x) {
    curPos.x = Right->Position().x + halfWidth;
  }
  Object().SetPosition(curPos);
}

}  // namespace pinfall
