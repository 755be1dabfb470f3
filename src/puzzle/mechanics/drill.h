#pragma once

#include <array>
#include <vector>

#include "engine/physics/contact_handler.h"
#include "engine/tween/animator.h"
#include "puzzle/mechanics/collectable_item.h"

namespace pinfall {

class Bar;

// Lies under bars until the last of them has moved away, then opens a drill-locked bolt.
class Drill : public CollectableItem, public ContactHandler {
 public:
  static constexpr char kDrillingFlag[] = "PlayDrill";
  static constexpr std::size_t MaxColliders = 20;

  // The tip, which is set on the bolt.
  Handle<SceneObject> animPos;
  Handle<Animator> animator;
  // Of its pictures, which its flight lifts into the interface.
  Handle<SortingGroup> sortingGroup;
  // A bar this close still covers it. Its trigger must reach farther, or a bar could leave unseen.
  float colliderSize = 0.3f;

  // Finds its own target. With no bolt to open, it is spent and stays where it is.
  void Collect(SceneObject* target, Action callback) override;
  void PlayAnimationUnlock(const SceneObject* target, Action callback);
  bool IsCollidingWithBar() const;

 private:
  void Awake() override;
  void Update() override;
  void OnTriggerExit(Collider& other) override;

  void CollectIfUncovered();

  // The bars that lay on it when it was built, in physics or not.
  std::vector<Handle<Bar>> covers;
  // For the overlap query, which looks at no more than these.
  mutable std::array<Collider*, MaxColliders> colliders{};
};

}  // namespace pinfall
