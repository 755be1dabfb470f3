#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/render/text_layout.h"

namespace pinfall {

// A text in the world, aligned on its object's origin. The style and the box are in picture units, as they
// are on a canvas: `kPixelsPerUnit` of them make a world unit.
class WorldText : public Drawable {
 public:
  std::string text;
  TextStyle style;
  // Centred on the origin; needed only to wrap or shrink the text.
  Vec2 box;

  void Draw(Painter& painter) override;

 private:
  TextLayout layout;
  std::string laidOutText;
  Vec2 laidOutBox;
};

}  // namespace pinfall
