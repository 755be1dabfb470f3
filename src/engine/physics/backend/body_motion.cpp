#include "engine/core/time.h"
#include "engine/physics/backend/body.h"
#include "engine/physics/backend/conversions.h"
#include "engine/physics/backend/shape.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/limits.h"

namespace pinfall::detail {
namespace {

// Pins closer together than this are one pin.
constexpr float kMinPinSpacing = 0.1f;
// In radians.
constexpr float kPinnedAngleSlack = 1e-4f;

// A hinge to something that does not move.
struct Pin {
  Vec2 onBody;
  Vec2 inWorld;
};

bool IsFixed(const b2Body& body) {
  return body.GetType() != b2_dynamicBody && body.GetLinearVelocity() == b2Vec2_zero &&
         body.GetAngularVelocity() == 0;
}

Pin PinOf(const b2JointEdge& edge) {
  auto& joint = static_cast<b2RevoluteJoint&>(*edge.joint);
  if (edge.other == joint.GetBodyA())
    return {FromBox2D(joint.GetLocalAnchorB()), FromBox2D(joint.GetAnchorA())};
  return {FromBox2D(joint.GetLocalAnchorA()), FromBox2D(joint.GetAnchorB())};
}

// The angle, in radians, at which two pins hold the body. None when it is free to turn.
std::optional<float> PinnedAngle(const b2Body& body) {
  const b2JointEdge* first = nullptr;
  for (const b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
    if (!IsFixed(*edge->other)) continue;
    if (!first) {
      first = edge;
      continue;
    }
    const Pin a = PinOf(*first);
    const Pin b = PinOf(*edge);
    const Vec2 onBody = b.onBody - a.onBody;
    const Vec2 inWorld = b.inWorld - a.inWorld;
    if (onBody.Length() > kMinPinSpacing && inWorld.Length() > kMinPinSpacing) {
      return std::atan2(Cross(onBody, inWorld), Dot(onBody, inWorld));
    }
  }
  return std::nullopt;
}

}  // namespace

bool Body::IsSound(Pose pose) {
  return limits::IsWithin(pose.position, limits::kMaxCoordinate) &&
         limits::IsWithin(pose.angle, limits::kMaxAngle);
}

Body::Pose Body::NativePose() const {
  return {FromBox2D(native->GetPosition()), native->GetAngle() * kRadToDeg};
}

void Body::Teleport(Pose pose) {
  native->SetTransform(ToBox2D(pose.position), pose.angle * kDegToRad);
  seen = pose;
  previous = current = NativePose();
  StopBlending();
}

// Box2D solves hinges one at a time, and a long bar on two close pins would sag however often it tried. Such
// a body can't turn at all, so it is set at its angle and told so.
void Body::BeforeStep() {
  if (settings.type != BodyType::Dynamic || !native->IsAwake()) return;
  const std::optional<float> pinned = PinnedAngle(*native);
  if (pinned.has_value() != native->IsFixedRotation()) {
    native->SetFixedRotation(pinned.has_value());
    Weigh();
  }
  if (!pinned) return;
  native->SetAngularVelocity(0);
  const float error = std::remainder(*pinned - native->GetAngle(), 2 * kPi);
  if (std::abs(error) > kPinnedAngleSlack)
    native->SetTransform(native->GetPosition(), native->GetAngle() + error);
}

void Body::AfterStep() {
  previous = std::exchange(current, NativePose());
  if (current == previous) return StopBlending();
  PlaceObject();
  if (!limits::IsWithin(current.position, limits::kFarAway)) native->SetAwake(false);
}

void Body::FollowCarrier() {
  if (!native) return ListenForMoves();
  if (settings.type == BodyType::Dynamic || !IsFixed(*native)) return PlaceObject();
  const Pose pose = ObjectPose();
  if (!IsSound(pose)) return MarkStale();
  const bool isCreeping = Distance(pose.position, seen.position) < b2_linearSleepTolerance * Time::kFixedStep;
  Teleport(pose);
  // The last stir of a carrier that is falling asleep must not wake it again.
  if (isCreeping) return;
  for (const Shape* shape : shapes) shape->WakeNeighbours();
}

void Body::PlaceObject() {
  World::Get().Place(*this, Object(), current.position, current.angle);
  seen = ObjectPose();
  blending = true;
}

void Body::Interpolate(float fraction) {
  if (!blending) return;
  Object().drawMatrix = Affine::From(Lerp(previous.position, current.position, fraction),
                                     Lerp(previous.angle, current.angle, fraction), seenScale);
}

void Body::StopBlending() {
  if (std::exchange(blending, false)) Object().drawMatrix.reset();
}

}  // namespace pinfall::detail
