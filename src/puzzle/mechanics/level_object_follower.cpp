#include "puzzle/mechanics/level_object_follower.h"

namespace pinfall {
namespace {

float WithinOneTurn(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

}  // namespace

void LevelObjectFollower::Update() {
  if (!target) return;
  const Vec2 aim = target->Position() + positionOffset;
  Vec2 position = Object().Position();
  if (followX) position.x = mirrorX ? -aim.x : aim.x;
  if (followY) position.y = mirrorY ? -aim.y : aim.y;
  Object().SetPosition(position);

  if (followRotation) {
    const Vec3 tilt = target->LocalAngles();
    const float angle = WithinOneTurn(target->Angle());
    Object().SetLocalAngles({WithinOneTurn(tilt.x), WithinOneTurn(tilt.y), 0});
    Object().SetAngle(mirrorX ? -angle : angle);
  }

  if (!followSize) return;
  const auto* model = target->Get<ResizableBar>();
  auto* copy = Object().Get<ResizableBar>();
  if (!model || !copy) return;
  copy->size = model->size;
  copy->UpdateSpriteSize();
}

}  // namespace pinfall
