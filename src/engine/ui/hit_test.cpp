/*
 * Keeps the items that can stop the pointer and finds the topmost one under a point. `Receiver`
 * then climbs from that item to the object that handles the press.
 */
#include "engine/ui/hit_test.h"

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace pinfall::detail {

HitTest::HitTest(const std::vector<CanvasItem>& items) {
  for (const CanvasItem& item : items) {
    if (item.graphic && item.hittable &&
        (item.graphic->blocksPointer || item.graphic->Object().Get<Control>()))
      blockers.push_back(item);
  }
}

const CanvasItem* HitTest::At(Vec2 worldPoint) const {
  // Later items are drawn over earlier ones, so the search runs backwards.
  const auto found = std::find_if(blockers.rbegin(), blockers.rend(),
                                  [&](const CanvasItem& item) { return item.Contains(worldPoint); });
  // Points into `blockers`, so it must not outlive this object.
  return found == blockers.rend() ? nullptr : &*found;
}

SceneObject* HitTest::Receiver(const CanvasItem* item) {
  if (!item || !item->interactable) return nullptr;
  SceneObject* object = &item->graphic->Object();
  while (object && !object->Get<PointerHandler>()) object = object->Parent();
  // The nearest handler decides alone: if its control is switched off the press is lost, and does
  // not pass to a parent.
  const Control* control = object ? object->Get<Control>() : nullptr;
  return control && !(control->interactable && control->IsEnabled()) ? nullptr : object;
}

}  // namespace pinfall::detail
