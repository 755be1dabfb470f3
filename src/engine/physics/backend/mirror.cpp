#include "engine/physics/backend/mirror.h"

#include "engine/core/log.h"
#include "engine/physics/backend/world.h"

namespace pinfall::detail {

void Mirror::MarkStale() {
  if (component.IsActiveAndEnabled() && !std::exchange(stale, true)) StaleQueue().push_back(this);
}

void Mirror::OnMoved() {
  if (component.IsActiveAndEnabled() && !World::Get().NoteCarried(*this)) MarkStale();
}

void Mirror::OnDisable() {
  if (std::exchange(stale, false)) std::erase(StaleQueue(), this);
  Withdraw();
}

void Mirror::SyncAll(Queue& queue) {
  // By index: one may make others stale.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Mirror& mirror = *queue[i];
    mirror.ListenForMoves();
    mirror.Sync();
    mirror.stale = false;
  }
  queue.clear();
}

// Made of local matrices alone, so that the result is the same to the last bit wherever the body goes.
Affine Mirror::ToBodySpace(const SceneObject& bodyObject) const {
  Affine matrix;
  for (const SceneObject* object = &Object(); object != &bodyObject; object = object->Parent()) {
    matrix = object->LocalMatrix() * matrix;
  }
  return Affine::From({}, 0, bodyObject.WorldScale()) * matrix;
}

bool Mirror::Accept(bool sound, std::string_view complaint) {
  if (!sound && !refused) Log::Error("'{}' is left out of physics: {}", Object().name, complaint);
  refused = !sound;
  return sound;
}

}  // namespace pinfall::detail
