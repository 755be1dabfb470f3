#pragma once

#include <optional>

#include <box2d/box2d.h>

#include "engine/physics/backend/mirror.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"

namespace pinfall::detail {

// The Box2D joint of a `HingeJoint`. Call `MarkStale` after changing a field.
class Hinge final : public Mirror {
 public:
  explicit Hinge(HingeJoint& joint) : Mirror(joint) {}

  // None for a hinge to the world; an empty handle once the body is destroyed.
  std::optional<Handle<Rigidbody>> connectedBody;
  Vec2 anchor;
  Vec2 connectedAnchor;
  bool autoConnectedAnchor = true;
  float friction = 0;

  // Sets the connected anchor from where the objects are now, if it is automatic.
  void AlignAnchors();
  void RelieveOverload();
  void Withdraw() override;

 private:
  Queue& StaleQueue() const override;
  void Sync() override;
  // None while there is nothing to hold.
  std::optional<b2RevoluteJointDef> Define();

  b2RevoluteJoint* native = nullptr;
};

}  // namespace pinfall::detail
