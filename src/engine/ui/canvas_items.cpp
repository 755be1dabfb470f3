/*
 * Flattens the objects below a canvas into a list in drawing order, each item with the transform,
 * alpha, clip and pointer flags gathered on the way down. `AllCanvasItems` takes the canvases in
 * sorted order and `CollectItems` starts one off with the groups above it, before `Collect` walks
 * down from the canvas's object. `Collect` takes its item by value, so what an object adds reaches
 * its descendants and not its siblings.
 */
#include "engine/ui/canvas_items.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace pinfall::detail {
namespace {

// The upright box around a transformed rectangle. A 4 by 2 rectangle turned a quarter has `across`
// (0, 4) and `up` (-2, 0), which gives a box of 2 by 4.
Rect Bounds(const Affine& matrix, Rect rect) {
  const Vec2 across = matrix.xAxis * rect.Size().x;
  const Vec2 up = matrix.yAxis * rect.Size().y;
  return Rect::FromCenter(matrix.Point(rect.Center()),
                          {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

// Inside out when the two do not meet.
Rect Overlap(Rect a, Rect b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

// The axes are parallel or one has no length, so nothing has an area and the matrix has no
// inverse.
bool IsCollapsed(const Affine& matrix) { return Cross(matrix.xAxis, matrix.yAxis) == 0; }

// A group can only take away: an alpha of 0.5 inside 0.5 gives 0.25, and a flag once false stays
// false.
void Inherit(CanvasItem& item, const CanvasGroup& group) {
  item.alpha *= Clamp01(group.alpha);
  item.interactable &= group.interactable;
  item.hittable &= group.blocksPointer;
}

void Collect(const Canvas& canvas, const SceneObject& object, CanvasItem item,
             std::vector<CanvasItem>& items) {
  // Children multiply onto this matrix and would be flat too, so the whole subtree goes. It also
  // spares `Contains` from inverting such a matrix.
  if (IsCollapsed(item.toWorld)) return;
  // A pass of its own, ahead of the drawing, so that a group or a mask applies to graphics that
  // come before it on the same object.
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    const Component& component = object.ComponentAt(i);
    if (const auto* nested = dynamic_cast<const Canvas*>(&component); nested && nested != &canvas) {
      // Nothing of this subtree has been appended yet, so the return leaves it out whole.
      if (nested->overrideSorting || !nested->IsEnabled()) return;
    } else if (!component.IsEnabled()) {
      continue;
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
      Inherit(item, *group);
    } else if (dynamic_cast<const ClipMask*>(&component)) {
      const Rect bounds = Bounds(item.toWorld, object.Require<UiRect>().LocalRect());
      // Nested masks narrow each other. Where they do not meet, the clip stays inside out through
      // later overlaps, and `VisibleBounds` finds nothing.
      item.clip = item.clip ? Overlap(*item.clip, bounds) : bounds;
    }
  }

  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    if (!component.IsEnabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
      items.emplace_back(item).graphic = graphic;
    } else if (auto* drawable = dynamic_cast<Drawable*>(&component);
               drawable && !dynamic_cast<Canvas*>(drawable)) {
      items.emplace_back(item).drawable = drawable;
      // Components after this one are left out along with the children.
      if (drawable->ClaimsSubtree()) return;
    }
  }

  // Kept aside because the loop overwrites `item.toWorld`; otherwise the second child would be
  // placed relative to the first.
  const Affine toWorld = item.toWorld;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = object.Child(i);
    if (!child.IsActiveInHierarchy()) continue;
    item.toWorld = toWorld * child.LocalMatrix();
    Collect(canvas, child, item, items);
  }
}

}  // namespace

Rect CanvasItem::WorldBounds() const { return Bounds(toWorld, graphic->LocalRect()); }

std::optional<Rect> CanvasItem::VisibleBounds() const {
  Rect visible = Overlap(WorldBounds(), Camera::View());
  if (clip) visible = Overlap(visible, *clip);
  if (visible.min.x > visible.max.x || visible.min.y > visible.max.y) return std::nullopt;
  return visible;
}

bool CanvasItem::Contains(Vec2 worldPoint) const {
  // Tested in local space, so a turned graphic is hit by its true shape and not by its wider
  // `WorldBounds`.
  return (!clip || clip->Contains(worldPoint)) &&
         graphic->LocalRect().Contains(toWorld.Inverse().Point(worldPoint));
}

void CollectItems(const Canvas& canvas, const Affine& toWorld, std::vector<CanvasItem>& items) {
  CanvasItem inherited{.toWorld = toWorld};
  // Starts at the parent, since `Collect` applies the groups on the canvas's own object and would
  // count them twice.
  for (const SceneObject* above = canvas.Object().Parent(); above; above = above->Parent()) {
    if (const auto* group = above->Get<CanvasGroup>(); group && group->IsEnabled())
      Inherit(inherited, *group);
  }
  Collect(canvas, canvas.Object(), inherited, items);
}

std::vector<CanvasItem> AllCanvasItems() {
  std::vector<CanvasItem> items;
  for (Canvas* canvas : Canvas::Sorted()) {
    canvas->FitToView();
    CollectItems(*canvas, canvas->Object().WorldMatrix(), items);
  }
  return items;
}

}  // namespace pinfall::detail
