#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pinfall {

namespace detail {
class Body;
}

// Nothing pushes a static or a kinematic body, but a kinematic one moves by its velocity. Under another body,
// both ride along with it; a dynamic body goes its own way.
enum class BodyType { Static, Kinematic, Dynamic };

// Puts its object, with the colliders at and below it, under physics. Moving the object teleports the body.
// Setters throw `std::invalid_argument` for a number that is not finite or is absurdly large.
class Rigidbody final : public Component {
 public:
  explicit Rigidbody(BodyType type = BodyType::Dynamic);
  ~Rigidbody() override;

  BodyType Type() const;
  void SetType(BodyType type);
  // Switched off, the body keeps its place and its velocities, and its colliders and joints are out of play.
  bool IsSimulated() const;
  void SetSimulated(bool simulated);
  // Also keeps the body from passing through other dynamic bodies at speed.
  void SetContinuous(bool continuous);

  // 1 unless set, whatever the area. The colliders only say how it is spread.
  float Mass() const;
  void SetMass(float mass);
  // In the object's axes and in world units. The centre of the colliders unless set.
  Vec2 CenterOfMass() const;
  void SetCenterOfMass(Vec2 center);
  void SetGravityScale(float scale);
  // The share of its speed that the body loses in a second, roughly. None unless set.
  void SetLinearDamping(float damping);
  void SetAngularDamping(float damping);

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees a second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degrees);

  // A force lasts for the next step; an impulse changes the velocity at once. Both act at the centre of mass
  // unless a point of the world is given, and only on a simulated dynamic body.
  void AddForce(Vec2 force);
  void AddForceAt(Vec2 force, Vec2 point);
  void AddImpulse(Vec2 impulse);
  void AddImpulseAt(Vec2 impulse, Vec2 point);

  // A body that has come to rest sleeps, and costs nothing until something disturbs it.
  bool IsSleeping() const;
  void WakeUp();
  void SetSleepingAllowed(bool allowed);

 private:
  friend class detail::Body;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnMoved() override;

  std::unique_ptr<detail::Body> body;
};

}  // namespace pinfall
