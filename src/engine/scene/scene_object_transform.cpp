/*
 * Holds the transform of an object and computes its world matrix on demand. Setters that change a
 * value mark the object and its descendants as moved, and WorldMatrix recomputes a marked matrix
 * from the parent's when it is next read.
 */
#include "engine/scene/scene_object.h"

namespace pinfall {

void SceneObject::SetLayer(int value) {
  value = std::clamp(value, 0, 31);
  if (std::exchange(layer, value) == value) return;
  // Only this object's components hear of it; children keep their own layer.
  for (const auto& component : components) component->OnLayerChanged();
}

void SceneObject::SetLocalPosition(Vec2 position) {
  if (std::exchange(localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalAngles(Vec3 degrees) {
  if (std::exchange(localAngles, degrees) != degrees) MarkMoved();
}

void SceneObject::SetLocalScale(Vec2 scale) {
  if (std::exchange(localScale, scale) != scale) MarkMoved();
}

void SceneObject::SetAnchorPoint(Vec2 point) {
  if (std::exchange(anchorPoint, point) != point) MarkMoved();
}

void SceneObject::SetPosition(Vec2 position) {
  // The anchor is subtracted because LocalMatrix adds it back.
  SetLocalPosition((parent ? parent->ToLocal(position) : position) - anchorPoint);
}

Affine SceneObject::LocalMatrix() const {
  Vec2 scale = localScale;
  // A turn of 60 degrees about y halves the width, and one beyond 90 mirrors it.
  if (localAngles.y != 0) scale.x *= std::cos(localAngles.y * kDegToRad);
  if (localAngles.x != 0) scale.y *= std::cos(localAngles.x * kDegToRad);
  return Affine::From(anchorPoint + localPosition, localAngles.z, scale);
}

const Affine& SceneObject::WorldMatrix() const {
  if (std::exchange(moved, false))
    worldMatrix = parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
  return worldMatrix;
}

// Reading a matrix refreshes all those above it, so below a marked object everything is marked already.
void SceneObject::MarkMoved() {
  // Further moves before the next read of the matrix therefore don't repeat OnMoved.
  if (std::exchange(moved, true)) return;
  for (const auto& component : components) component->OnMoved();
  for (const auto& child : children) child->MarkMoved();
}

}  // namespace pinfall
