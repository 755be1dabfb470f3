/*
 * Keeps a Box2D body in agreement with its object and settings. `Sync` creates the native body, or
 * moves it when the object's pose has changed; `Withdraw` destroys it but keeps its velocities for
 * the next one. Setters reach the native body while there is one. Changes to shapes or settings
 * only queue the body for `Weigh`, so many changes cost one weighing.
 */
#include "engine/physics/backend/body.h"

#include "engine/physics/backend/conversions.h"
#include "engine/physics/backend/hinge.h"
#include "engine/physics/backend/shape.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/limits.h"

namespace pinfall::detail {
namespace {

// A body without colliders turns as if its mass were this far from its centre.
constexpr float kBareGyration = 0.25f;
// The least such distance, so that tiny colliders still give an inertia above 0; Box2D doesn't
// turn a body whose inertia is 0.
constexpr float kMinGyration = 0.02f;
// Box2D takes the inertia about the origin and subtracts the centre's share, which must leave something.
constexpr float kMinGyrationPerOffset = 0.01f;

b2BodyType ToNative(BodyType type) {
  if (type == BodyType::Static) return b2_staticBody;
  return type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

}  // namespace

Mirror::Queue& Body::StaleQueue() const { return World::Get().staleBodies; }

// Syncs the whole world and reads `native` only afterwards, since syncing may create or destroy
// it.
b2Body* Body::Synced() {
  World::Get().Sync();
  return native;
}

Vec2 Body::Velocity() const { return native ? FromBox2D(native->GetLinearVelocity()) : keptVelocity; }

void Body::SetVelocity(Vec2 velocity) {
  keptVelocity = velocity;
  if (native) native->SetLinearVelocity(ToBox2D(velocity));
}

void Body::SetSpin(float spin) {
  keptSpin = spin;
  if (native) native->SetAngularVelocity(spin);
}

void Body::ApplySettings() {
  // A new type takes a new native body: the old one is withdrawn, and the mark below lets a later
  // `Sync` build the next. While the body isn't simulated, `Sync` returns without building one.
  if (native && (!settings.simulated || native->GetType() != ToNative(settings.type))) Withdraw();
  if (!native) return MarkStale();
  native->SetBullet(settings.continuous);
  native->SetSleepingAllowed(settings.sleepingAllowed);
  native->SetGravityScale(settings.gravityScale);
  native->SetLinearDamping(settings.linearDamping);
  native->SetAngularDamping(settings.angularDamping);
  // A sleeping body wouldn't respond to a new gravity scale.
  Rouse(*native);
  MarkUnweighed();
}

void Body::Sync() {
  if (!settings.simulated) return;
  const Pose pose = ObjectPose();
  if (!Accept(IsSound(pose), "its place is not finite, or is too far away")) return Withdraw();
  World& world = World::Get();
  const Vec2 scale = Object().WorldScale();
  // The exchange stands first because `||` may skip its right side: the scale must be stored even
  // when the body is about to be created.
  if (std::exchange(seenScale, scale) != scale || !native) world.bodiesChanged = true;

  if (!native) {
    b2BodyDef definition;
    definition.type = ToNative(settings.type);
    SetOwner(definition, this);
    native = world.box2d.CreateBody(&definition);
    Teleport(pose);
    SetVelocity(keptVelocity);
    SetSpin(keptSpin);
    // `native` now exists with the right type, so this passes the settings on and doesn't
    // withdraw.
    ApplySettings();
    // The new body has no fixtures until the colliders attach to it again.
    RecallColliders();
  } else if (pose != seen) {
    // Called on both sides of the move: first for the neighbours at the old place, then for those
    // at the new one.
    WakeNeighbours();
    Teleport(pose);
    WakeNeighbours();
  }
}

// Hinges and shapes must let go first, since Box2D would destroy their joints and fixtures with
// the body and leave them with dangling pointers. Both loops rely on each call taking its own
// entry off the list.
void Body::Withdraw() {
  if (!native) return;
  while (native->GetJointList()) OwnerOf<Hinge>(*native->GetJointList()->joint).Withdraw();
  while (!shapes.empty()) shapes.back()->Detach();
  // Read while `native` is still set; afterwards `Velocity` and `Spin` would return the old kept
  // values.
  keptVelocity = Velocity();
  keptSpin = Spin();
  StopBlending();
  World& world = World::Get();
  // `Weigh` uses `native` without a test, so a withdrawn body can't stay in the queue.
  if (std::exchange(unweighed, false)) std::erase(world.unweighed, this);
  world.box2d.DestroyBody(std::exchange(native, nullptr));
  world.bodiesChanged = true;
}

void Body::RecallColliders() const {
  for (Collider* collider : Object().GetAllInChildren<Collider>()) Shape::Of(*collider).MarkStale();
}

void Body::Add(Shape& shape) {
  shapes.push_back(&shape);
  MarkUnweighed();
}

void Body::Remove(Shape& shape) {
  // Box2D changes the velocity whenever the centre of mass moves, as it does with each fixture that goes.
  const Vec2 velocity = Velocity();
  for (b2Fixture* fixture : shape.Fixtures()) native->DestroyFixture(fixture);
  SetVelocity(velocity);
  std::erase(shapes, &shape);
  MarkUnweighed();
}

void Body::MarkUnweighed() {
  // The flag keeps the body in the queue at most once; `Weigh` clears it.
  if (!std::exchange(unweighed, true)) World::Get().unweighed.push_back(this);
}

// Shares `settings.mass` out by area. A 1 by 1 box centred at (2, 0) has area 1 and a second
// moment of 1/6 + 4 about the origin; taking off the centroid's 4 leaves a spread of 1/6. With a
// mass of 3 the inertia is 3 * (1/6 + 4) = 12.5.
void Body::Weigh() {
  unweighed = false;
  float area = 0;
  Vec2 firstMoment;
  float secondMoment = 0;
  for (const Shape* shape : shapes) {
    if (shape->Settings().queryOnly) continue;
    for (const b2Fixture* fixture : shape->Fixtures()) {
      b2MassData piece;
      // At a density of 1 the mass is the area, and `I` is taken about the body's origin, so the
      // pieces can simply be added up.
      fixture->GetShape()->ComputeMass(&piece, 1);
      area += piece.mass;
      firstMoment += FromBox2D(piece.center) * piece.mass;
      secondMoment += piece.I;
    }
  }
  const Vec2 centroid = area > 0 ? firstMoment / area : Vec2{};
  const Vec2 center = settings.centerOfMass.value_or(centroid);
  const float spread =
      area > 0 ? secondMoment / area - Dot(centroid, centroid) + Dot(center - centroid, center - centroid)
               : kBareGyration * kBareGyration;
  // The floor grows with the offset, as a tiny spread would be lost in rounding: a centre 10 away
  // gives 0.1, so at least 0.01 is added to 100.
  const float least = std::max(kMinGyration, center.Length() * kMinGyrationPerOffset);
  const float inertia = settings.mass * (std::max(spread, least * least) + Dot(center, center));

  // Setting the mass moves the centre, which changes the velocity of a spinning body, so it is put
  // back as in `Remove`.
  const Vec2 velocity = Velocity();
  const b2MassData data{settings.mass, ToBox2D(center), inertia};
  native->SetMassData(&data);
  SetVelocity(velocity);
}

void Body::ReviewContacts() {
  for (b2Fixture* fixture = native->GetFixtureList(); fixture; fixture = fixture->GetNext())
    fixture->Refilter();
  // Without this, Box2D would look for the new pairs only after the next step.
  native->SetTransform(native->GetPosition(), native->GetAngle());
  // Box2D doesn't update a contact between two sleeping bodies, so a new one would have no effect
  // until something woke them.
  Rouse(*native);
}

// Box2D doesn't wake others when a body is teleported, so those joined to it or near its shapes
// are roused here.
void Body::WakeNeighbours() {
  Rouse(*native);
  for (b2JointEdge* edge = native->GetJointList(); edge; edge = edge->next) Rouse(*edge->other);
  for (const Shape* shape : shapes) shape->WakeNeighbours();
}

}  // namespace pinfall::detail
