#pragma once

#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/contact_handler.h"

namespace pinfall::detail {

class Shape;

// Knows which colliders touch, and tells their handlers of changes. It compares one step's pairs with the
// last's instead of listening to Box2D, whose contacts come and go with every fixture.
class Contacts {
 public:
  void Collect(b2World& world);
  void Deliver();
  // Ends the touches of a collider that is being destroyed.
  void Forget(const Shape& shape);

 private:
  enum class Phase { Beginning, Lasting, Ending, Over };
  struct Touch {
    ContactId id;
    bool trigger;
    // In the order in which they were made.
    Shape* first;
    Shape* second;
    b2Contact* contact;
    Vec2 point;
    Phase phase = Phase::Beginning;

    std::pair<ContactId, bool> Key() const { return {id, trigger}; }
  };

  void FindTouches(b2World& world);
  static void Begin(Touch& touch);
  static void End(Touch& touch);

  // All sorted by key. The other two are kept only for their memory.
  std::vector<Touch> touches;
  std::vector<Touch> found;
  std::vector<Touch> merged;
};

}  // namespace pinfall::detail
