#pragma once

#include <vector>

#include "engine/ui/canvas_items.h"

namespace pinfall {

class SceneObject;

namespace detail {

// The graphics that stop the pointer, as the canvases stand when it is made.
class HitTest {
 public:
  explicit HitTest(const std::vector<CanvasItem>& items);

  // From back to front.
  const std::vector<CanvasItem>& Blockers() const { return blockers; }
  // The topmost, or null.
  const CanvasItem* At(Vec2 worldPoint) const;
  // The object whose handlers hear of a press on the item. Null when there is none, or it is not
  // interactable.
  static SceneObject* Receiver(const CanvasItem* item);

 private:
  std::vector<CanvasItem> blockers;
};

}  // namespace detail
}  // namespace pinfall
