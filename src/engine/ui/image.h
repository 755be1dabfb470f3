#pragma once

#include <string>
#include <string_view>

#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace pinfall {

// A picture, or without one a plain rectangle of its colour.
class Image final : public Graphic {
 public:
  Sprite sprite;
  // `Sliced` simply stretches a picture that has no border.
  DrawMode drawMode = DrawMode::Sliced;
  // Fits a picture that is neither sliced nor tiled inside the rectangle, and does not stretch it. Without
  // a picture nothing shows.
  bool keepAspect = false;
  // Scales borders and tiles.
  float unitScale = 1;

  // The part that shows, from 0 to 1.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool fillReversed = false;
  // A straight fill shortens the picture and does not crop it, so that a sliced bar keeps its round end.
  bool fillShortens = false;

  // Gives the rectangle the picture's own size.
  void SetNativeSize();

  void Draw(Painter& painter) override;
};

// Each makes a new child. A place with neither a size nor a spanning anchor takes the picture's own size.
Image& AddImage(SceneObject& parent, std::string name, const Sprite& sprite, const Place& place = {},
                Color tint = kWhite);
Image& AddImage(SceneObject& parent, std::string name, std::string_view sprite, const Place& place = {},
                Color tint = kWhite);
// A plain rectangle.
Image& AddFill(SceneObject& parent, std::string name, Color color, const Place& place = kFillParent);
// A plain rectangle that stops the pointer.
Image& AddBlocker(SceneObject& parent, std::string name, Color color = kClear,
                  const Place& place = kFillParent);

}  // namespace pinfall
