/*
 * Draws a sprite on its object, either directly or through a composed picture. A plain sprite goes
 * straight to the painter; cut-outs, a shadow, a burn or a gloss need a `ComposedSprite`, which is
 * brought up to date before its patches are drawn. Composed pictures are made on first use and let
 * go when the renderer is disabled. The rectangle, flipped or not, comes from `LocalBounds`.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/backend/composed_sprite.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace pinfall {
namespace {

using detail::ComposedSprite;

// `transform` takes the sprite's units to the world.
std::vector<ComposedSprite::Hole> LocalHoles(const std::vector<CutOut>& cutOuts, const Affine& transform) {
  const Affine toLocal = transform.Inverse();
  std::vector<ComposedSprite::Hole> holes;
  for (const auto& [at, radius] : cutOuts) {
    if (!at || !at->IsActiveInHierarchy()) continue;
    // The radius is in world units, so it is divided by each axis's scale: 0.5 under a scale of 2
    // by 1 becomes 0.25 by 0.5, which is round again in the world.
    holes.push_back({toLocal.Point(DrawMatrixOf(*at).origin),
                     {radius / transform.xAxis.Length(), radius / transform.yAxis.Length()}});
  }
  return holes;
}

}  // namespace

SpriteRenderer::SpriteRenderer() = default;

SpriteRenderer::SpriteRenderer(Sprite sprite, int order, SortingLayer layer) : sprite(std::move(sprite)) {
  sortingOrder = order;
  sortingLayer = layer;
}

SpriteRenderer::~SpriteRenderer() = default;

void SpriteRenderer::OnDisable() {
  composed.reset();
  composedGloss.reset();
}

Rect SpriteRenderer::LocalBounds() const {
  const Vec2 extent = drawMode == DrawMode::Simple || size == Vec2{} ? sprite.Size() / kPixelsPerUnit : size;
  Vec2 pivot = sprite.Pivot();
  if (flipX) pivot.x = 1 - pivot.x;
  // Puts the pivot at the origin. An extent of 2 by 1 with a pivot of (0.25, 0.5) runs from (-0.5,
  // -0.5) to (1.5, 0.5).
  return {-extent * pivot, extent - extent * pivot};
}

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite || color.a <= 0) return;
  const Painter::Scope scope(painter);
  Rect rect = LocalBounds();
  if (flipX) {
    // Mirroring the axis alone would also move the sprite to the other side of its origin. The
    // rectangle is mirrored back to make up for it: -1.5 to 0.5 becomes -0.5 to 1.5 on the turned
    // axis.
    painter.transform.xAxis = -painter.transform.xAxis;
    rect = {{-rect.max.x, rect.min.y}, {-rect.min.x, rect.max.y}};
  }
  if (cutOuts.empty() && !shadow && !material && !gloss) {
    painter.DrawSprite(sprite, rect, {drawMode, color, 1 / kPixelsPerUnit});
  } else if (rect.Size().x > 0 && rect.Size().y > 0 && painter.IsVisible(rect)) {
    DrawComposed(painter, rect);
  }
}

void SpriteRenderer::DrawComposed(Painter& painter, Rect rect) {
  ComposedSprite::Recipe recipe{sprite, drawMode, rect, LocalHoles(cutOuts, painter.transform)};
  if (shadow) recipe.shadowSoftness = shadow->softness;
  if (material) {
    // A texture in the property block takes the place of the sprite while it burns.
    if (Sprite burning = propertyBlock.GetTexture("_MainTex")) recipe.sprite = std::move(burning);
    recipe.burn = {propertyBlock.GetFloat("_FadeAmount"), propertyBlock.GetFloat("_FadeBurnWidth"),
                   material->glow, color.WithAlpha(1)};
  }
  if (!composed) composed = std::make_unique<ComposedSprite>();
  composed->Update(painter.Device(), std::move(recipe), painter.Density());

  // Shadow, body and gloss fade together through the painter, which is why the body's own colour
  // is passed with an alpha of 1.
  painter.alpha *= color.a;
  if (shadow) {
    // The inner scope takes the offset back before the body is drawn.
    const Painter::Scope scope(painter);
    painter.transform.origin += shadow->offset;
    painter.DrawPatch(composed->shadow, composed->shadowRect, shadow->color);
  }
  // In a burn the colour is already part of the recipe, and tinting here would apply it twice.
  painter.DrawPatch(composed->body, rect, material ? kWhite : color.WithAlpha(1));
  if (gloss && !material) DrawGloss(painter, rect);
}

void SpriteRenderer::DrawGloss(Painter& painter, Rect rect) {
  if (!composedGloss) composedGloss = std::make_unique<ComposedSprite>();
  composedGloss->Update(painter.Device(), {gloss, drawMode, rect, LocalHoles(cutOuts, painter.transform)},
                        painter.Density());
  painter.DrawPatch(composedGloss->body, rect, kWhite);
}

}  // namespace pinfall
