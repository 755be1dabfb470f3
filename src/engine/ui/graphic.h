#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace pinfall {

class Painter;

// Something that fills its object's rectangle. It shows only below a canvas.
class Graphic : public Component {
 public:
  // Multiplies the graphic's own colours.
  Color color;
  // Stops the pointer, however transparent it is. The graphic on a control's own object always does.
  bool blocksPointer = false;

  // In the object's own units; empty when it has no rectangle.
  Rect LocalRect() const;

  virtual void Draw(Painter& painter) = 0;
};

}  // namespace pinfall
