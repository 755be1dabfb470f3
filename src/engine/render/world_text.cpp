/*
 * Keeps the text's layout between draws, making it anew only when text, style or box has changed,
 * and scales it to world units.
 */
#include "engine/render/world_text.h"

#include "engine/render/painter.h"

namespace pinfall {

void WorldText::Draw(Painter& painter) {
  if (text != laidOutText || box != laidOutBox || style != layout.Style()) {
    layout = TextLayout(text, style, box);
    laidOutText = text;
    laidOutBox = box;
  }
  const Painter::Scope scope(painter);
  painter.transform = painter.transform * Affine::From({}, 0, Vec2{1, 1} / kPixelsPerUnit);
  painter.DrawText(layout, Rect::FromCenter({}, box));
}

}  // namespace pinfall
