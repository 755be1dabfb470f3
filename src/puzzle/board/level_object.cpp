/*
 * Captures and restores the poses of pieces for undo.
 */
#include "puzzle/board/level_object.h"

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"

namespace pinfall {

History2 History2::Of(const SceneObject& object) {
  return {object.Position(), object.Angle(), object.LocalScale()};
}

void History2::ApplyTo(SceneObject& object) const {
  object.SetPosition(position);
  object.SetAngle(rotation);
  object.SetLocalScale(scale);
  if (auto* body = object.Get<Rigidbody>()) {
    // Otherwise the body would carry the speed it had before the undo into the restored pose.
    body->SetVelocity({});
    body->SetAngularVelocity(0);
  }
}

void LevelObject::Undo() {
  if (histories.empty()) return;
  // Applied before it is popped, as the reference points at the snapshot that the list owns.
  ApplyHistory(*histories.back());
  histories.pop_back();
  Log::Info("Undo: {} count: {}", Object().name, histories.size());
}

}  // namespace pinfall
