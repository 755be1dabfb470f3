/*
 * Forwards the static physics calls to World::Get() and checks layer numbers on the way. Naming a
 * layer or changing which layers collide throws for a number outside the range, while LayerName
 * answers it with an empty string.
 */
#include "engine/physics/physics.h"

#include <stdexcept>

#include "engine/physics/backend/world.h"

namespace pinfall {

using detail::World;

namespace {

bool IsLayer(int layer) { return layer >= 0 && layer < detail::kLayerCount; }

int CheckedLayer(int layer) {
  if (!IsLayer(layer)) throw std::invalid_argument("There is no physics layer " + std::to_string(layer));
  return layer;
}

}  // namespace

void Physics::NameLayer(int layer, std::string name) {
  World::Get().layerNames[CheckedLayer(layer)] = std::move(name);
}

int Physics::LayerOf(std::string_view name) {
  const auto& names = World::Get().layerNames;
  const auto found = std::ranges::find(names, name);
  // The empty name is refused here, even if find has matched a layer without a name. If two layers
  // share a name, the lower number wins.
  return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Physics::LayerName(int layer) { return IsLayer(layer) ? World::Get().layerNames[layer] : ""; }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  World::Get().IgnoreLayerCollision(CheckedLayer(a), CheckedLayer(b), ignore);
}

void Physics::Step() { World::Get().Step(); }
void Physics::Interpolate(float fraction) { World::Get().Interpolate(fraction); }

}  // namespace pinfall
