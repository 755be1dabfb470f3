/*
 * Copies the running physics world into a separate Box2D world that can be stepped without the
 * engine's updates around it. The constructor brings the running world up to date, copies the
 * bodies with their fixtures and masses, and then the hinges, which need both of their bodies to
 * exist. After that the two worlds move independently, but the contact filter still asks the
 * running one which shapes interact, so the original shapes must still exist whenever the copy
 * steps.
 */
#include "engine/physics/bare_world.h"

#include <unordered_map>

#include "engine/core/time.h"
#include "engine/physics/backend/conversions.h"
#include "engine/physics/backend/shape.h"
#include "engine/physics/backend/world.h"

namespace pinfall {
namespace {

using detail::OwnerOf;
using detail::Shape;
using detail::World;

// The copies keep the owners of the fixtures that they copy, so the running world can still judge them.
class SameFilter : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return World::Get().Interact(OwnerOf<Shape>(*a), OwnerOf<Shape>(*b));
  }
};

// The user data is left out, so a copied body has no owner; only its fixtures have one.
b2BodyDef DefinitionOf(const b2Body& body) {
  b2BodyDef definition;
  definition.type = body.GetType();
  definition.position = body.GetPosition();
  definition.angle = body.GetAngle();
  definition.linearVelocity = body.GetLinearVelocity();
  definition.angularVelocity = body.GetAngularVelocity();
  definition.linearDamping = body.GetLinearDamping();
  definition.angularDamping = body.GetAngularDamping();
  definition.allowSleep = body.IsSleepingAllowed();
  definition.awake = body.IsAwake();
  definition.fixedRotation = body.IsFixedRotation();
  definition.bullet = body.IsBullet();
  definition.enabled = body.IsEnabled();
  definition.gravityScale = body.GetGravityScale();
  return definition;
}

void CopyFixtures(b2Body& from, b2Body& to) {
  for (b2Fixture* fixture = from.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    b2FixtureDef definition;
    // `CreateFixture` clones the shape, so the original can be lent to the definition.
    definition.shape = fixture->GetShape();
    definition.density = fixture->GetDensity();
    definition.friction = fixture->GetFriction();
    definition.restitution = fixture->GetRestitution();
    definition.restitutionThreshold = fixture->GetRestitutionThreshold();
    definition.isSensor = fixture->IsSensor();
    definition.filter = fixture->GetFilterData();
    definition.userData = fixture->GetUserData();
    to.CreateFixture(&definition);
  }
  // The mass comes last because adding a fixture with density recomputes it from the densities,
  // while `Body::Weigh` sets its own. Both calls take the inertia about the body's origin, so it
  // passes through unchanged.
  b2MassData mass;
  from.GetMassData(&mass);
  to.SetMassData(&mass);
}

// Anchors and reference angle are copied rather than derived from the present pose. A hinge that
// has turned by 0.5 radians thus still reads 0.5 in the copy, and its limits stay where they were.
b2RevoluteJointDef CopyOf(const b2RevoluteJoint& joint, b2Body* a, b2Body* b) {
  b2RevoluteJointDef definition;
  definition.bodyA = a;
  definition.bodyB = b;
  definition.collideConnected = joint.GetCollideConnected();
  definition.localAnchorA = joint.GetLocalAnchorA();
  definition.localAnchorB = joint.GetLocalAnchorB();
  definition.referenceAngle = joint.GetReferenceAngle();
  definition.enableLimit = joint.IsLimitEnabled();
  definition.lowerAngle = joint.GetLowerLimit();
  definition.upperAngle = joint.GetUpperLimit();
  definition.enableMotor = joint.IsMotorEnabled();
  definition.motorSpeed = joint.GetMotorSpeed();
  definition.maxMotorTorque = joint.GetMaxMotorTorque();
  return definition;
}

}  // namespace

struct BareWorld::State {
  b2World box2d{{0, -Physics::kGravity}};
  // Box2D keeps only a pointer to the filter, so it has to live as long as the world steps.
  SameFilter filter;
};

BareWorld::BareWorld() : state(std::make_unique<State>()) {
  World& world = World::Get();
  // Applies pending changes first; the copy would miss them otherwise.
  world.Sync();
  state->box2d.SetContactFilter(&state->filter);

  std::unordered_map<const b2Body*, b2Body*> copies;
  // Box2D puts each new body at the head of its list, so the copy holds them in reverse order. The
  // solver depends on order, so small differences from the running world are to be expected.
  for (b2Body* body = world.box2d.GetBodyList(); body; body = body->GetNext()) {
    const b2BodyDef definition = DefinitionOf(*body);
    b2Body* copy = state->box2d.CreateBody(&definition);
    CopyFixtures(*body, *copy);
    copies[body] = copy;
  }
  // The hinges are the world's only joints.
  for (b2Joint* joint = world.box2d.GetJointList(); joint; joint = joint->GetNext()) {
    if (joint->GetType() != e_revoluteJoint) continue;
    // Every body was copied above, so `at` finds both ends.
    const b2RevoluteJointDef definition = CopyOf(*static_cast<b2RevoluteJoint*>(joint),
                                                 copies.at(joint->GetBodyA()), copies.at(joint->GetBodyB()));
    state->box2d.CreateJoint(&definition);
  }
}

BareWorld::~BareWorld() = default;

void BareWorld::Step() {
  state->box2d.Step(Time::kFixedStep, Physics::kVelocityIterations, Physics::kPositionIterations);
}

int BareWorld::AwakeBodyCount() const {
  int count = 0;
  // Static and kinematic bodies don't count, even when they are awake.
  for (const b2Body* body = state->box2d.GetBodyList(); body; body = body->GetNext())
    count += body->GetType() == b2_dynamicBody && body->IsAwake();
  return count;
}

int BareWorld::JointCount() const { return state->box2d.GetJointCount(); }

void BareWorld::HoldAwake() {
  // Once sleeping is disallowed, bodies at rest no longer drop out of the solver, so each step
  // handles them too.
  for (b2Body* body = state->box2d.GetBodyList(); body; body = body->GetNext()) {
    body->SetSleepingAllowed(false);
    body->SetAwake(true);
  }
}

}  // namespace pinfall
