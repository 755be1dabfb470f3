/*
 * Keeps one Box2D revolute joint in step with the fields of a hinge. `Sync` has `Define` work out
 * the joint that is wanted now, keeps the present one if it matches, and otherwise replaces or
 * removes it. `Define` needs the native bodies of both sides and gives none while one is missing,
 * so bodies are synced before hinges, and the world marks its hinges stale again when bodies have
 * changed.
 */
#include "engine/physics/backend/hinge.h"

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/conversions.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/limits.h"

namespace pinfall::detail {
namespace {

constexpr float kMaxImpulse = 1e10f;

// `enableMotor` needs no comparison, since it follows from the torque.
bool Matches(b2RevoluteJoint& joint, const b2RevoluteJointDef& definition) {
  return joint.GetBodyA() == definition.bodyA && joint.GetBodyB() == definition.bodyB &&
         joint.GetLocalAnchorA() == definition.localAnchorA &&
         joint.GetLocalAnchorB() == definition.localAnchorB &&
         joint.GetMaxMotorTorque() == definition.maxMotorTorque;
}

}  // namespace

Mirror::Queue& Hinge::StaleQueue() const { return World::Get().staleHinges; }

void Hinge::AlignAnchors() {
  if (autoConnectedAnchor) {
    const Vec2 point = Object().ToWorld(anchor);
    // Both anchors name the same world point at this moment. Without a living connected body, the
    // anchor is that world point itself.
    connectedAnchor = connectedBody && *connectedBody ? (*connectedBody)->Object().ToLocal(point) : point;
  }
  MarkStale();
}

std::optional<b2RevoluteJointDef> Hinge::Define() {
  const Rigidbody* own = Object().GetInParent<Rigidbody>();
  if (!own) {
    // A hinge with no body on either side holds nothing and is passed over quietly. One that names
    // a connected body gets the complaint.
    Accept(!connectedBody, "its hinge has no body of its own");
    return std::nullopt;
  }
  // The handle is there but its body is destroyed. Going on would pin the hinge to the world
  // instead.
  if (connectedBody && !*connectedBody) return std::nullopt;
  const Rigidbody* other = connectedBody ? connectedBody->Get() : nullptr;

  b2RevoluteJointDef definition;
  definition.bodyA = Body::Of(*own).Native();
  definition.bodyB = other ? Body::Of(*other).Native() : &World::Get().ground;
  if (!definition.bodyA || !definition.bodyB || own == other) return std::nullopt;
  // At least one side must be dynamic: a joint can't move anything else, and `Withdraw` counts on
  // finding such a side.
  if (own->Type() != BodyType::Dynamic && (!other || other->Type() != BodyType::Dynamic)) return std::nullopt;

  const Vec2 onOwn = ToBodySpace(own->Object()).Point(anchor);
  // Box2D bodies have no scale, so it goes into the anchor: (1, 0) on a body scaled by 2 becomes
  // (2, 0). On the ground, the anchor is a world point and gets the wider limit.
  const Vec2 onOther = other ? connectedAnchor * other->Object().WorldScale() : connectedAnchor;
  const bool inReach = limits::IsWithin(onOwn, limits::kMaxReach) &&
                       limits::IsWithin(onOther, other ? limits::kMaxReach : limits::kMaxCoordinate);
  if (!Accept(inReach, "an anchor of its hinge is too far from its body")) return std::nullopt;
  definition.localAnchorA = ToBox2D(onOwn);
  definition.localAnchorB = ToBox2D(onOther);
  // A motor that is set to stand still is a brake.
  definition.enableMotor = friction > 0;
  definition.maxMotorTorque = friction;
  SetOwner(definition, this);
  return definition;
}

void Hinge::Sync() {
  const std::optional<b2RevoluteJointDef> definition = Define();
  if (native && definition && Matches(*native, *definition)) return;
  Withdraw();
  if (!definition) return;
  native = static_cast<b2RevoluteJoint*>(World::Get().box2d.CreateJoint(&*definition));
  // Box2D does not wake bodies when a joint is created, so a sleeping one would ignore its new
  // hinge.
  Rouse(*definition->bodyA);
  Rouse(*definition->bodyB);
}

// Box2D starts each step from the last one's impulse. Among hinges that can't all hold, that grows until it
// is no longer a number; a new joint starts from zero.
void Hinge::RelieveOverload() {
  // With 1 for the inverse time step, the reaction force is the stored impulse itself.
  if (!native || limits::IsWithin(FromBox2D(native->GetReactionForce(1)), kMaxImpulse)) return;
  Withdraw();
  // The same step syncs stale hinges right after this, so the body does not go through it
  // unhinged.
  MarkStale();
}

void Hinge::Withdraw() {
  if (!native) return;
  // The dynamic side is picked because the other may be the ground, which has no `Body` as its
  // owner.
  b2Body& dynamic =
      *(native->GetBodyA()->GetType() == b2_dynamicBody ? native->GetBodyA() : native->GetBodyB());
  World::Get().box2d.DestroyJoint(std::exchange(native, nullptr));
  // Box2D does not notice by itself that the two may collide again.
  OwnerOf<Body>(dynamic).ReviewContacts();
}

}  // namespace pinfall::detail
