/*
 * Treats quaternions as vectors of four parts to convert between angular velocity and rate of
 * change, to advance a rotation, and to smooth one towards another. Adding or damping the parts
 * changes the length, so both kinds of step normalise their result. The search for a child by name
 * is independent of the rest.
 */
#include "framework/utils/quaternion_util.h"

#include "engine/core/time.h"

namespace pinfall {
namespace {

constexpr float kShortestLength = 0.00001f;
constexpr float kShortestSmoothTime = 0.0001f;

Quaternion operator+(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
Quaternion operator*(Quaternion q, float k) { return {q.x * k, q.y * k, q.z * k, q.w * k}; }
Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

Quaternion Normalized(Quaternion q) {
  const float length = std::sqrt(Dot(q, q));
  // A length near zero gives all zeros instead of a division by almost nothing.
  return q * (length > kShortestLength ? 1 / length : 0);
}

// The exact step of a critically damped spring, stopped at the target rather than carried past it.
float Damp(float value, float target, float& speed, float time, float deltaTime) {
  // The floor on `time` keeps a zero or negative one from dividing by zero or making the spring
  // grow.
  const float omega = 2 / std::max(time, kShortestSmoothTime);
  const float offset = value - target;
  const float drift = (speed + omega * offset) * deltaTime;
  const float decay = std::exp(-omega * deltaTime);
  // From 0 towards 1 at rest, with a time of 1 and a step of 0.5, omega is 2, offset and drift are
  // -1 and decay is about 0.37. The next offset is about -0.74, so the value becomes about 0.26.
  const float nextOffset = (offset + drift) * decay;
  const bool overshoots = nextOffset * offset < 0;
  speed = overshoots ? 0 : (speed - omega * drift) * decay;
  return overshoots ? target : target + nextOffset;
}

}  // namespace

Quaternion QuaternionUtil::AngVelToDeriv(Quaternion current, Vec3 angularVelocity) {
  return Quaternion{angularVelocity.x, angularVelocity.y, angularVelocity.z, 0} * current * 0.5f;
}

Vec3 QuaternionUtil::DerivToAngVel(Quaternion current, Quaternion deriv) {
  // Undoes `AngVelToDeriv`: the conjugate cancels `current` and the 2 cancels the half. That holds
  // only for a `current` of unit length, whose conjugate is its inverse.
  const Quaternion spin = deriv * Quaternion{-current.x, -current.y, -current.z, current.w} * 2;
  return {spin.x, spin.y, spin.z};
}

Quaternion QuaternionUtil::IntegrateRotation(Quaternion rotation, Vec3 angularVelocity, float deltaTime) {
  if (deltaTime <= 0) return rotation;
  return Normalized(rotation + AngVelToDeriv(rotation, angularVelocity) * deltaTime);
}

Quaternion QuaternionUtil::SmoothDamp(Quaternion rotation, Quaternion target, Quaternion& deriv, float time,
                                      float deltaTime) {
  if (Time::Delta() <= 0) return rotation;
  // A quaternion and its negative are the same rotation; this one is the short way round.
  if (Dot(rotation, target) <= 0) target = target * -1;
  for (const auto part : {&Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w})
    rotation.*part = Damp(rotation.*part, target.*part, deriv.*part, time, deltaTime);
  rotation = Normalized(rotation);
  // Removes the share of the speed that points along the rotation, which would change its length
  // and not turn it. The projection needs a unit rotation, so it follows the normalising.
  deriv = deriv + rotation * -Dot(rotation, deriv);
  return rotation;
}

SceneObject* QuaternionUtil::RecursiveFind(const SceneObject& parent, std::string_view childName) {
  for (SceneObject* child : parent.Children()) {
    if (child->name == childName) return child;
    // A match below an earlier child wins over a later direct child.
    if (SceneObject* match = RecursiveFind(*child, childName)) return match;
  }
  return nullptr;
}

}  // namespace pinfall
