#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pinfall::detail {

// Keeps something in the Box2D world in step with a component. Changes are only noted as they happen, and
// applied together before the next query or step, so that building an object piece by piece costs no more
// than building it at once.
class Mirror {
 public:
  using Queue = std::vector<Mirror*>;

  explicit Mirror(Component& component) : component(component) {}
  virtual ~Mirror() = default;
  Mirror(const Mirror&) = delete;
  Mirror& operator=(const Mirror&) = delete;

  // Nothing happens unless the component is active and enabled.
  void MarkStale();
  // For the component's callbacks.
  void OnMoved();
  void OnDisable();

  static void SyncAll(Queue& queue);
  // The step has moved a body at or above the object.
  virtual void FollowCarrier() { ListenForMoves(); }

 protected:
  virtual Queue& StaleQueue() const = 0;
  virtual void Sync() = 0;
  // Takes out of the world whatever `Sync` has put there.
  virtual void Withdraw() = 0;

  SceneObject& Object() const { return component.Object(); }
  // An object reports a move only when its place has been read since the last one.
  void ListenForMoves() const { Object().WorldMatrix(); }
  // From the object's space to that of a body at or above it, which has no scale.
  Affine ToBodySpace(const SceneObject& bodyObject) const;
  // Returns `sound`, and logs the complaint when it has turned false.
  bool Accept(bool sound, std::string_view complaint);

  Component& component;

 private:
  bool stale = false;
  bool refused = false;
};

}  // namespace pinfall::detail
