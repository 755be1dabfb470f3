/*
 * Fits screen canvases to the camera's view, sorts the enabled ones and paints what they hold.
 * OnEnable and OnDisable keep the shared list that Sorted and Disclaimed read. Draw collects a
 * canvas's items with their transform, alpha and clip, then paints them in that order.
 */
#include "engine/ui/canvas.h"

#include <tuple>

#include "engine/core/input.h"
#include "engine/core/per_run.h"
#include "engine/render/painter.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_items.h"
#include "engine/ui/graphic.h"

namespace pinfall {
namespace {

// Holds plain pointers, so a canvas has to leave the list in OnDisable.
PerRun<std::vector<Canvas*>> enabledCanvases;

// Compares as the objects stand in the hierarchy.
std::vector<std::size_t> HierarchyPath(const SceneObject& object, const std::vector<SceneObject*>& roots) {
  // The path lists indices from the root down. {0, 2} sorts before {0, 2, 1}, which puts a parent
  // before its children.
  if (!object.Parent()) return {static_cast<std::size_t>(std::ranges::find(roots, &object) - roots.begin())};
  std::vector<std::size_t> path = HierarchyPath(*object.Parent(), roots);
  path.push_back(object.SiblingIndex());
  return path;
}

bool CoversView(const Canvas& canvas) {
  return canvas.renderMode == RenderMode::ScreenSpaceCamera && !canvas.IsNested();
}

Affine ViewMatrix() {
  const Rect view = Camera::View();
  // World units for one canvas unit: a view 9.6 high over 1920 canvas units gives 0.005.
  const float scale = view.Size().y / kCanvasSize.y;
  return Affine::From(view.Center(), 0, {scale, scale});
}

}  // namespace

Canvas::Canvas(int order, SortingLayer layer, RenderMode mode) : renderMode(mode) {
  sortingOrder = order;
  sortingLayer = layer;
}

void Canvas::OnEnable() {
  enabledCanvases->push_back(this);
  FitToView();
}

void Canvas::OnDisable() { std::erase(*enabledCanvases, this); }

// The search starts at the parent, so a canvas cannot count as nested in itself.
bool Canvas::IsNested() const { return Object().Parent() && Object().Parent()->GetInParent<Canvas>(); }

void Canvas::FitToView() {
  if (!CoversView(*this)) return;
  SceneObject& root = Object();
  // Runs every frame through LateUpdate, so the rectangle is set only when its size differs.
  if (const UiRect* rect = root.Get<UiRect>(); !rect || rect->Size() != kCanvasSize)
    SetRect(root, {.size = kCanvasSize});

  const Affine view = ViewMatrix();
  const Vec2 outer = root.Parent() ? root.Parent()->WorldScale() : Vec2{1, 1};
  // Divides out the parent's scale: a view scale of 0.01 under a parent scaled by 2 becomes 0.005.
  // A parent scaled to zero leaves the local scale as it was, avoiding a division by zero.
  if (outer.x != 0 && outer.y != 0) root.SetLocalScale({view.xAxis.x / outer.x, view.yAxis.y / outer.y});
  root.SetAngle(0);
  root.SetPosition(view.origin);
}

std::vector<Canvas*> Canvas::Sorted() {
  const std::vector<SceneObject*> roots = Scenes::Roots();
  std::vector<Canvas*> canvases = *enabledCanvases;
  // A nested canvas without its own sorting has no separate place in the order.
  std::erase_if(canvases,
                [](const Canvas* canvas) { return !canvas->overrideSorting && canvas->IsNested(); });
  std::ranges::sort(canvases, {}, [&](const Canvas* canvas) {
    // Layer decides first, then order; the hierarchy only breaks ties.
    return std::tuple(canvas->sortingLayer, canvas->sortingOrder, HierarchyPath(canvas->Object(), roots));
  });
  return canvases;
}

std::vector<Drawable*> Canvas::Disclaimed() const {
  std::vector<Drawable*> inner;
  for (Canvas* canvas : *enabledCanvases) {
    // Sorted lists these canvases separately, so this one gives them up, however deep they lie
    // below it.
    if (canvas != this && canvas->overrideSorting && canvas->Object().IsUnder(Object()))
      inner.push_back(canvas);
  }
  return inner;
}

void Canvas::Draw(Painter& painter) {
  std::vector<detail::CanvasItem> items;
  // The camera may have moved after this canvas last followed it.
  detail::CollectItems(*this, CoversView(*this) ? ViewMatrix() : painter.transform, items);

  const Painter::Scope scope(painter);
  // Read before the loop overwrites it, so each item's alpha multiplies the canvas's and not the
  // previous item's.
  const float alpha = painter.alpha;
  std::optional<Rect> clip;
  for (const detail::CanvasItem& item : items) {
    if (item.alpha <= 0) continue;
    // Neighbouring items with the same clip share one push. The old clip is popped before the next
    // is pushed, so clips from this loop never stack.
    if (item.clip != clip) {
      if (clip) painter.PopClip();
      clip = item.clip;
      if (clip) painter.PushClip(*clip);
    }
    painter.transform = item.toWorld;
    painter.alpha = alpha * item.alpha;
    if (item.drawable) {
      item.drawable->Draw(painter);
    } else if (item.graphic->color.a > 0) {
      item.graphic->Draw(painter);
    }
  }
}

Canvas& AddCanvas(SceneObject& object, int sortingOrder, SortingLayer layer) {
  Canvas& canvas = object.Add<Canvas>(sortingOrder, layer);
  // FitToView leaves nested canvases alone, so one without a rectangle gets its size here.
  if (canvas.IsNested() && !object.Get<UiRect>()) SetRect(object, kFillParent);
  canvas.FitToView();
  return canvas;
}

Canvas& AddWorldCanvas(SceneObject& object, Vec2 size, int sortingOrder, SortingLayer layer) {
  // Passing the current local position keeps the object where it stands.
  SetRect(object, {.at = object.LocalPosition(), .size = size});
  // At 100 pixels per unit, a canvas 500 wide spans 5 of its parent's units.
  object.SetLocalScale(1 / kPixelsPerUnit);
  return object.Add<Canvas>(sortingOrder, layer, RenderMode::WorldSpace);
}

}  // namespace pinfall
