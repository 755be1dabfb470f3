#include "puzzle/board/vocabulary.h"

#include "engine/physics/physics.h"

namespace pinfall {

void BoardLayer::SetUp() {
  Physics::NameLayer(kBolt, "Bolt");
  Physics::NameLayer(kChain, "Chain");
  Physics::NameLayer(kHole, "Hole");
  for (const auto& [barLayer, name] : EnumNames(BarLayer{})) {
    Physics::NameLayer(Of(barLayer), std::string(name));
    for (int lower = kFirstBar; lower < Of(barLayer); ++lower)
      Physics::IgnoreLayerCollision(Of(barLayer), lower);
  }
  // A chain lies in front of the bars, where only bolts reach it.
  for (int layer = 0; layer <= kLastBar; ++layer)
    Physics::IgnoreLayerCollision(kChain, layer, layer != kBolt);
}

Quaternion RotationOf(const SceneObject& object) {
  const float half = object.Angle() * kDegToRad / 2;
  return {0, 0, std::sin(half), std::cos(half)};
}

}  // namespace pinfall
