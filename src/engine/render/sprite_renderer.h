#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace pinfall {

// A round hole through a sprite, wherever its object is. It closes while that object is inactive or gone.
struct CutOut {
  Handle<SceneObject> at;
  // In world units.
  float radius = 0;
};

struct DropShadow {
  // In the world, so that it falls the same way however the sprite turns.
  Vec2 offset{0, -0.08f};
  Color color = Color::Hex(0x22303f, 0.3f);
  // The width of its soft edge, in the sprite's units.
  float softness = 0.06f;
};

namespace detail {
struct ComposedSprite;
}

// Shows a picture in the world, with its pivot on the object's origin.
class SpriteRenderer : public Drawable {
 public:
  SpriteRenderer();
  explicit SpriteRenderer(Sprite sprite, int sortingOrder = 0, SortingLayer layer = SortingLayer::Default);
  ~SpriteRenderer() override;

  Sprite sprite;
  Color color;
  DrawMode drawMode = DrawMode::Simple;
  // In world units, for `Sliced` and `Tiled`. A simple sprite, or one without a size, has its picture's.
  Vec2 size;
  bool flipX = false;

  // Laid over the sprite, untinted, with the same size and cut-outs. It does not show during a burn.
  Sprite gloss;
  std::vector<CutOut> cutOuts;
  std::optional<DropShadow> shadow;
  std::optional<BurnMaterial> material;
  MaterialPropertyBlock propertyBlock;

  // In the object's own units.
  Rect LocalBounds() const;

  void Draw(Painter& painter) override;

 private:
  void OnDisable() override;
  void DrawComposed(Painter& painter, Rect rect);
  void DrawGloss(Painter& painter, Rect rect);

  std::unique_ptr<detail::ComposedSprite> composed;
  std::unique_ptr<detail::ComposedSprite> composedGloss;
};

}  // namespace pinfall
