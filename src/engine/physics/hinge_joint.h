#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pinfall {

class Rigidbody;

namespace detail {
class Hinge;
}

// Pins its own body, the nearest at or above its object, to another, about which it may turn. The two don't
// collide. It holds while it is enabled and both bodies are simulated, and lets go when the other is
// destroyed. Setters throw `std::invalid_argument` for a number that physics can't take.
class HingeJoint final : public Component {
 public:
  HingeJoint();
  ~HingeJoint() override;

  // The joint's own body; null when there is none.
  Rigidbody* AttachedBody() const;
  Rigidbody* ConnectedBody() const;
  // With null the joint pins its own body to the world, and so holds nothing unless that body is dynamic.
  void SetConnectedBody(Rigidbody* body);

  // In the space of the joint's object.
  Vec2 Anchor() const;
  void SetAnchor(Vec2 anchor);
  // In the space of the connected body's object, or in the world when there is none.
  Vec2 ConnectedAnchor() const;
  // Also switches the automatic anchor off.
  void SetConnectedAnchor(Vec2 anchor);
  // On at first: the connected anchor is put where the anchor is whenever the joint is enabled or gets a new
  // body or anchor. So place both objects before connecting them.
  bool IsAutoConnectedAnchor() const;
  void SetAutoConnectedAnchor(bool automatic);

  // The torque with which the hinge resists turning, so that a swing dies down. None unless set.
  void SetFriction(float torque);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  std::unique_ptr<detail::Hinge> hinge;
};

}  // namespace pinfall
