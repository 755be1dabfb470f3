#pragma once

#include <optional>
#include <vector>

#include "engine/render/backend/texture_store.h"
#include "engine/render/sprite.h"

namespace pinfall::detail {

class Device;

// A sprite with holes, a shadow or burns. The renderer has no shaders, so these are worked into its pixels.
struct ComposedSprite {
  // In the sprite's local units.
  struct Hole {
    Vec2 center;
    Vec2 radii;
  };
  struct Burn {
    float amount = 0;
    float width = 0;
    Color glow;
    // Worked into the pixels too, so that it leaves the glow alone.
    Color tint;

    bool operator==(const Burn&) const = default;
  };
  struct Recipe {
    Sprite sprite;
    DrawMode mode = DrawMode::Simple;
    Rect rect;
    std::vector<Hole> holes;
    std::optional<float> shadowSoftness;
    std::optional<Burn> burn;
  };

  // Composes again only when the result would look different. `localDensity` is in pixels for each unit.
  void Update(Device& device, Recipe wanted, Vec2 localDensity);

  Patch body;
  // White, and larger than the body by its soft edge.
  Patch shadow;
  Rect shadowRect;

 private:
  bool Matches(const Recipe& wanted) const;

  Recipe recipe;
  // Texels for each picture unit.
  float density = 0;
};

}  // namespace pinfall::detail
