#pragma once

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "puzzle/board/level_object.h"

namespace pinfall {

// Something on the board that a bar picks up. Undo does not put it back.
class CollectableItem : public ILevelObject {
 public:
  Handle<Collider> itemCollider;

  bool IsCollected() const { return isCollected; }
  // The base only marks it. The target may be null, and the callback empty.
  virtual void Collect(SceneObject* target, Action callback);

 protected:
  // Flies to the target, if there is one; then runs the callback and is destroyed.
  void Deliver(const SceneObject* target, Action callback);
  // For a flight, which may cross the interface.
  static void BringToFront(SortingGroup& group);

 private:
  void Start() override;

  bool isCollected = false;
};

// Opens a locked bolt or hole.
class Key : public CollectableItem {
 public:
  void Collect(SceneObject* target, Action callback) override;
};

// Adds to the countdown.
class TimeItem : public CollectableItem {
 public:
  void Collect(SceneObject* target, Action callback) override;
};

}  // namespace pinfall
