#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace pinfall {

// Text aligned in its rectangle, with the markup that `TextLayout` understands.
class Text final : public Graphic {
 public:
  std::string text;
  TextStyle style;
  // A layout group gives it the room that its letters take, and not its whole rectangle.
  bool tight = false;

  // Set again only when the text, the style or the rectangle has changed.
  const TextLayout& Layout() const;

  void Draw(Painter& painter) override;

 private:
  mutable TextLayout layout;
  mutable std::string laidText;
  mutable TextStyle laidStyle;
  mutable Vec2 laidBox;
};

// A new child.
Text& AddText(SceneObject& parent, std::string name, std::string text, const TextStyle& style,
              const Place& place = kFillParent);

}  // namespace pinfall
