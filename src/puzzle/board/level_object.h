#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pinfall {

// Whatever a level file can build. It is a component, so that a `Handle` can refer to it.
class ILevelObject : public Component {
 public:
  // The object's id in the level file. Holes have none.
  std::string xmlObjectId;
};

// The pose of one object: its place and angle in the world, and its local scale.
struct History2 {
  Vec2 position;
  float rotation = 0;
  Vec2 scale;

  static History2 Of(const SceneObject& object);
  // Also brings the object's body to a standstill.
  void ApplyTo(SceneObject& object) const;
};

// One undo snapshot of one piece. Kinds of piece add what else they restore.
struct History : History2 {
  History() = default;
  explicit History(const SceneObject& object) : History2(Of(object)) {}
  virtual ~History() = default;
};

// A piece that takes part in undo. `Level` calls each step on all pieces at once.
class LevelObject : public ILevelObject {
 public:
  virtual void Init() {}
  virtual void UpdateCollisions() {}
  virtual void ActiveCollider() {}

  virtual std::unique_ptr<History> CreateHistory() const { return std::make_unique<History>(Object()); }
  void Record() { histories.push_back(CreateHistory()); }
  // Applies the newest snapshot, if there is one, and drops it.
  virtual void Undo();
  // A moment after `Undo`, when every piece is back.
  virtual void OnAfterUndo() {}
  // Takes a snapshot that this piece's `CreateHistory` made.
  virtual void ApplyHistory(const History& history) { history.ApplyTo(Object()); }
  bool CanUndo() const { return !histories.empty(); }

 private:
  // Oldest first.
  std::vector<std::unique_ptr<History>> histories;
};

}  // namespace pinfall
