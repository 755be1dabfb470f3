#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pinfall {

class Collider;
class SceneObject;

// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

struct CastHit {
  Collider* collider;
  // The object of the collider's body, or its own when it has none.
  SceneObject* object;
};

// The physics world. Queries see a move at once, see triggers, skip bodies that are not simulated, name each
// collider once and list the nearest first.
class Physics {
 public:
  static constexpr float kGravity = 9.81f;
  // Enough for a chain to carry a bar without stretching.
  static constexpr int kVelocityIterations = 24;
  static constexpr int kPositionIterations = 12;

  static void NameLayer(int layer, std::string name);
  // -1 for an unknown name.
  static int LayerOf(std::string_view name);
  static std::string LayerName(int layer);
  // Layers collide, and enter each other's triggers, unless they are told not to.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);

  static std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);
  static std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask = kAllLayers);
  // A cast of no length; with a radius of 0, a ray of no length.
  static std::vector<CastHit> CircleCast(Vec2 center, float radius, LayerMask mask = kAllLayers);

  // For the frame loop: one fixed step with its callbacks, and the poses to draw `fraction` of a step later.
  static void Step();
  static void Interpolate(float fraction);
};

}  // namespace pinfall
