/*
 * Draws text from a layout that is built on demand and kept along with the inputs it was made
 * from.
 */
#include "engine/ui/text.h"

#include "engine/render/painter.h"

namespace pinfall {

const TextLayout& Text::Layout() const {
  const Vec2 box = LocalRect().Size();
  // The fields are public, so a change is found by comparison. The graphic's own colour is applied
  // at drawing and needs no new layout.
  if (text != laidText || style != laidStyle || box != laidBox) {
    layout = TextLayout(text, style, box);
    laidText = text;
    laidStyle = style;
    laidBox = box;
  }
  return layout;
}

void Text::Draw(Painter& painter) {
  if (!text.empty()) painter.DrawText(Layout(), LocalRect(), color);
}

Text& AddText(SceneObject& parent, std::string name, std::string text, const TextStyle& style,
              const Place& place) {
  Text& label = AddRect(parent, std::move(name), place).Add<Text>();
  label.text = std::move(text);
  label.style = style;
  return label;
}

}  // namespace pinfall
