/*
 * Looks the rectangle up on the object at each call, so a change of size shows at once.
 */
#include "engine/ui/graphic.h"

namespace pinfall {

Rect Graphic::LocalRect() const {
  const UiRect* rect = Object().Get<UiRect>();
  return rect ? rect->LocalRect() : Rect{};
}

}  // namespace pinfall
