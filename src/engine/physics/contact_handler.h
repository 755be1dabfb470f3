#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace pinfall {

class Collider;
class SceneObject;

// Names the contact record of two colliders: the same each time those two meet, and never 0.
using ContactId = std::uint64_t;

struct Collision {
  // What was hit, and the object of its body (its own when it has none).
  Collider& collider;
  SceneObject& object;
  // In the world.
  Vec2 point;
  ContactId id;
};

// For components that want to hear of contacts: `class Bar : public Component, public ContactHandler`. The
// enabled ones on a body's object hear of all its colliders; a collider without a body tells its own object.
// Calls come after the step, to both sides, once for a pair of colliders, and may change anything. One of the
// two must be on a dynamic body.
class ContactHandler {
 public:
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  // Either side may be the trigger. `other.BodyObject()` is the object that entered.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  // Also when the other is switched off, and as it is destroyed; not when its body merely stops simulating.
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~ContactHandler() = default;
};

}  // namespace pinfall
