/*
 * Draws a finished text layout as one patch for each visible glyph. The same pass over the glyphs
 * runs up to three times: for the shadow, for the outlines and for the letters on top. Positions
 * and sizes come from the layout already scaled, while the style's outline width and shadow offset
 * still have to be multiplied by its scale.
 */
#include "engine/render/backend/device.h"
#include "engine/render/painter.h"
#include "engine/render/text_layout.h"

namespace pinfall {

void Painter::DrawText(const TextLayout& text, Rect box, Color tint) {
  const TextStyle& style = text.Style();
  const Rect bounds = text.BoundsIn(box);
  // Strokes, outlines and shadows may reach past the measured bounds, so the visibility test
  // allows one font size more on every side.
  const Vec2 overhang{style.size, style.size};
  if (tint.a <= 0 || !IsVisible({bounds.min - overhang, bounds.max + overhang})) return;

  const float density = std::max(Density().x, Density().y) * device.pictures.Rule().oversampling;
  const auto drawLetters = [&](Vec2 offset, float outline, const auto& colorOf) {
    for (const TextLayout::Glyph& glyph : text.Glyphs()) {
      // Glyph positions count from the top left corner of the text, with y negative further down.
      const Vec2 pen = Vec2{bounds.min.x, bounds.max.y} + glyph.position + offset;
      if (!IsVisible(Rect::FromCenter(pen, Vec2{3, 3} * glyph.size))) continue;
      // The glyph cache takes the outline in ems: a width of 2 on a size of 40 is 0.05.
      const auto& [patch, ems] =
          device.glyphs.Get(glyph.character, glyph.size * density, outline / glyph.size);
      DrawPatch(patch, {pen + ems.min * glyph.size, pen + ems.max * glyph.size}, colorOf(glyph) * tint);
    }
  };

  // Every outline goes down before any letter, or it would bite into its neighbour.
  const float outline = style.outlineColor.a > 0 ? style.outlineWidth * text.Scale() : 0;
  if (style.shadowColor.a > 0) {
    // The shadow is drawn with the outline's width, so it matches the outlined shape.
    drawLetters(style.shadowOffset * text.Scale(), outline, [&](const auto&) { return style.shadowColor; });
  }
  if (outline > 0) {
    const Color color = style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a);
    drawLetters({}, outline, [&](const auto&) { return color; });
  }
  drawLetters({}, 0, [&](const TextLayout::Glyph& glyph) {
    // A colour from the markup still fades with the alpha of the style.
    return glyph.color ? glyph.color->WithAlpha(glyph.color->a * style.color.a) : style.color;
  });
}

}  // namespace pinfall
