/*
 * Copies the chosen parts of another object's placement and size on every update. Mirroring is
 * about the world's axes, not about the parent.
 */
#include "puzzle/mechanics/level_object_follower.h"

namespace pinfall {
namespace {

// Rounding down also brings negative angles into range: -90 becomes 270, and 450 becomes 90.
float WithinOneTurn(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

// Turns about x and y add up through the hierarchy as those about z do.
Vec3 WorldAngles(const SceneObject* object) {
  Vec3 angles;
  for (; object; object = object->Parent()) angles = angles + object->LocalAngles();
  return angles;
}

}  // namespace

void LevelObjectFollower::Update() {
  if (!target) return;
  const Vec2 aim = target->Position() + positionOffset;
  Vec2 position = Object().Position();
  // A target at x = 3 with an offset of 1 gives 4, or -4 when mirrored.
  if (followX) position.x = mirrorX ? -aim.x : aim.x;
  if (followY) position.y = mirrorY ? -aim.y : aim.y;
  Object().SetPosition(position);

  if (followRotation) {
    const Vec3 turn = WorldAngles(target.Get());
    const float angle = WithinOneTurn(turn.z);
    const Vec3 angles{WithinOneTurn(turn.x), WithinOneTurn(turn.y), mirrorX ? -angle : angle};
    // The wanted angles are in world terms, so the parents' share is taken off: 270 under a parent
    // turned by 30 becomes 240.
    Object().SetLocalAngles(angles - WorldAngles(Object().Parent()));
  }

  if (!followSize) return;
  const auto* model = target->Get<ResizableBar>();
  auto* copy = Object().Get<ResizableBar>();
  if (!model || !copy) return;
  copy->size = model->size;
  copy->UpdateSpriteSize();
}

}  // namespace pinfall
