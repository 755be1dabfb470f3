#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace pinfall {

// A rotation in space, or the rate at which one changes. The default is no rotation.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  friend constexpr bool operator==(Quaternion, Quaternion) = default;
};

// Angular velocities are in radians a second.
class QuaternionUtil {
 public:
  static Quaternion AngVelToDeriv(Quaternion current, Vec3 angularVelocity);
  static Vec3 DerivToAngVel(Quaternion current, Quaternion deriv);
  static Quaternion IntegrateRotation(Quaternion rotation, Vec3 angularVelocity, float deltaTime);
  // One step of a critically damped turn that takes about `time` seconds. `deriv` carries the speed from
  // step to step, and starts as all zeros.
  static Quaternion SmoothDamp(Quaternion rotation, Quaternion target, Quaternion& deriv, float time,
                               float deltaTime);

  // Depth first, active or not. Null when nothing below `parent` has that name.
  static SceneObject* RecursiveFind(const SceneObject& parent, std::string_view childName);
};

}  // namespace pinfall
