#pragma once

#include <optional>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/backend/mirror.h"
#include "engine/physics/rigidbody.h"

namespace pinfall::detail {

class Shape;

struct BodySettings {
  BodyType type = BodyType::Static;
  bool simulated = true;
  bool continuous = false;
  bool sleepingAllowed = true;
  float mass = 1;
  std::optional<Vec2> centerOfMass;
  float gravityScale = 1;
  float linearDamping = 0;
  float angularDamping = 0;
};

// Wakes a body without restarting the countdown to sleep of one that is awake.
inline void Rouse(b2Body& body) {
  if (!body.IsAwake()) body.SetAwake(true);
}

// The Box2D body of a `Rigidbody`, or of a collider that has none. It exists only while it is simulated.
class Body final : public Mirror {
 public:
  Body(Component& component, BodyType type) : Mirror(component), settings{.type = type} {}
  static Body& Of(const Rigidbody& rigidbody) { return *rigidbody.body; }

  // Null while the body is out of the world.
  b2Body* Native() const { return native; }
  // The same, with all that is pending applied.
  b2Body* Synced();

  const BodySettings& Settings() const { return settings; }
  template <class T, class Value>
  void Set(T BodySettings::* setting, Value value) {
    if (std::exchange(settings.*setting, value) != value) ApplySettings();
  }

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // In radians a second.
  float Spin() const { return native ? native->GetAngularVelocity() : keptSpin; }
  void SetSpin(float spin);

  void Sync() override;
  void Withdraw() override;
  // Has the colliders at and below the object look for their body again.
  void RecallColliders() const;
  void Add(Shape& shape);
  void Remove(Shape& shape);
  // Spreads the mass over the colliders.
  void Weigh();
  // Has Box2D decide anew what the body collides with.
  void ReviewContacts();

  void BeforeStep();
  void AfterStep();
  void FollowCarrier() override;
  void Interpolate(float fraction);

 private:
  struct Pose {
    Vec2 position;
    // In degrees.
    float angle = 0;

    bool operator==(const Pose&) const = default;
  };

  Queue& StaleQueue() const override;
  void ApplySettings();
  void MarkUnweighed();
  Pose ObjectPose() const { return {Object().Position(), Object().Angle()}; }
  Pose NativePose() const;
  static bool IsSound(Pose pose);
  void Teleport(Pose pose);
  void WakeNeighbours();
  void PlaceObject();
  void StopBlending();

  BodySettings settings;
  b2Body* native = nullptr;
  std::vector<Shape*> shapes;
  bool unweighed = false;
  Vec2 keptVelocity;
  float keptSpin = 0;

  // What the object read when it last agreed with the body. Rounding keeps the two slightly apart.
  Pose seen;
  Vec2 seenScale;
  // Before and after the last step.
  Pose previous;
  Pose current;
  bool blending = false;
};

}  // namespace pinfall::detail
