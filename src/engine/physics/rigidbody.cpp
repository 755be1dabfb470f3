/*
 * Checks the numbers that callers pass in and hands them to detail::Body, which holds the settings
 * and the Box2D body. Most setters store one field through Body::Set, while forces and impulses go
 * straight to the native body that Synced returns. Where there is no native body, those calls do
 * nothing.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/conversions.h"
#include "engine/physics/limits.h"

namespace pinfall {

using detail::BodySettings;
using detail::ToBox2D;
using limits::Checked;

Rigidbody::Rigidbody(BodyType type) : body(std::make_unique<detail::Body>(*this, type)) {}
// Defined here, where detail::Body is complete. The header only declares that class, and
// unique_ptr can't delete an incomplete type.
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
  body->MarkStale();
  body->RecallColliders();
}

void Rigidbody::OnDisable() { body->OnDisable(); }
void Rigidbody::OnDestroy() { body->RecallColliders(); }
void Rigidbody::OnMoved() { body->OnMoved(); }

BodyType Rigidbody::Type() const { return body->Settings().type; }
void Rigidbody::SetType(BodyType type) { body->Set(&BodySettings::type, type); }
bool Rigidbody::IsSimulated() const { return body->Settings().simulated; }
void Rigidbody::SetSimulated(bool simulated) { body->Set(&BodySettings::simulated, simulated); }
void Rigidbody::SetContinuous(bool continuous) { body->Set(&BodySettings::continuous, continuous); }

float Rigidbody::Mass() const { return body->Settings().mass; }
void Rigidbody::SetMass(float mass) {
  body->Set(&BodySettings::mass, Checked("mass", mass, limits::kMinMass));
}

// A centre that was set wins. Otherwise Box2D's own answer is used, and without a native body the
// result is the object's origin.
Vec2 Rigidbody::CenterOfMass() const {
  if (const auto center = body->Settings().centerOfMass) return *center;
  const b2Body* native = body->Synced();
  return native ? detail::FromBox2D(native->GetLocalCenter()) : Vec2{};
}

void Rigidbody::SetCenterOfMass(Vec2 center) {
  body->Set(&BodySettings::centerOfMass, Checked("centre of mass", center, limits::kMaxReach));
}

void Rigidbody::SetGravityScale(float scale) {
  // The lower limit is negative, so a scale below zero is accepted.
  body->Set(&BodySettings::gravityScale, Checked("gravity scale", scale, -limits::kMaxMagnitude));
}

void Rigidbody::SetLinearDamping(float damping) {
  body->Set(&BodySettings::linearDamping, Checked("damping", damping, 0));
}

void Rigidbody::SetAngularDamping(float damping) {
  body->Set(&BodySettings::angularDamping, Checked("damping", damping, 0));
}

Vec2 Rigidbody::Velocity() const { return body->Velocity(); }
void Rigidbody::SetVelocity(Vec2 velocity) { body->SetVelocity(Checked("velocity", velocity)); }
// Body works in radians a second and callers in degrees, so a spin of pi reads as 180.
float Rigidbody::AngularVelocity() const { return body->Spin() * kRadToDeg; }

void Rigidbody::SetAngularVelocity(float degrees) {
  body->SetSpin(Checked("angular velocity", degrees, -limits::kMaxMagnitude) * kDegToRad);
}

void Rigidbody::AddForce(Vec2 force) {
  // Checked before the native body is looked up, so that a bad force throws even when there is
  // nothing to push.
  Checked("force", force);
  // The last argument wakes the body. Box2D drops a force on a body that stays asleep.
  if (b2Body* native = body->Synced()) native->ApplyForceToCenter(ToBox2D(force), true);
}

void Rigidbody::AddForceAt(Vec2 force, Vec2 point) {
  Checked("force", force);
  Checked("point of a force", point, limits::kMaxCoordinate);
  // Away from the centre of mass, the force also adds torque and so turns the body.
  if (b2Body* native = body->Synced()) native->ApplyForce(ToBox2D(force), ToBox2D(point), true);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
  Checked("impulse", impulse);
  if (b2Body* native = body->Synced()) native->ApplyLinearImpulseToCenter(ToBox2D(impulse), true);
}

void Rigidbody::AddImpulseAt(Vec2 impulse, Vec2 point) {
  Checked("impulse", impulse);
  Checked("point of an impulse", point, limits::kMaxCoordinate);
  if (b2Body* native = body->Synced()) native->ApplyLinearImpulse(ToBox2D(impulse), ToBox2D(point), true);
}

bool Rigidbody::IsSleeping() const {
  const b2Body* native = body->Synced();
  // A body without a native counterpart counts as sleeping.
  return !native || !native->IsAwake();
}

void Rigidbody::WakeUp() {
  if (b2Body* native = body->Native()) native->SetAwake(true);
}

void Rigidbody::SetSleepingAllowed(bool allowed) { body->Set(&BodySettings::sleepingAllowed, allowed); }

}  // namespace pinfall
