/*
 * Works out a rectangle's extent and anchor point from its parent's extent. Each setter resolves
 * at once, and a changed extent is passed down to the child rectangles.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/scene_object.h"

namespace pinfall {

void UiRect::SetAnchor(Anchor value) {
  anchor = value;
  Resolve();
}

void UiRect::SetSize(Vec2 value) {
  size = value;
  Resolve();
}

void UiRect::SetPivot(Vec2 value) {
  pivot = value;
  Resolve();
}

void UiRect::SetCenter(Vec2 parentPoint) {
  // The local position is measured from the anchor point to the pivot, so both that point and the
  // middle's distance from the pivot are taken off.
  Object().SetLocalPosition(parentPoint - extent.Center() - anchorPoint);
}

bool UiRect::Contains(Vec2 worldPoint) const {
  const Affine& matrix = Object().WorldMatrix();
  // A matrix flattened to no area has no inverse, and contains nothing.
  return Cross(matrix.xAxis, matrix.yAxis) != 0 && extent.Contains(matrix.Inverse().Point(worldPoint));
}

void UiRect::Resolve() {
  SceneObject& owner = Object();
  const UiRect* outer = owner.Parent() ? owner.Parent()->Get<UiRect>() : nullptr;
  const Rect frame = outer ? outer->extent : Rect{};
  const Vec2 span = frame.Size() * (anchor.max - anchor.min);
  anchorPoint = frame.min + frame.Size() * anchor.min + span * pivot;
  owner.SetAnchorPoint(anchorPoint);

  const Vec2 whole = size + span;
  // A size of -56 on an anchor spanning 300 gives 244, which a middle pivot lays out from -122 to
  // 122.
  const Rect resolved{-whole * pivot, whole - whole * pivot};
  // Children depend only on this extent, so an unchanged one ends the descent.
  if (std::exchange(extent, resolved) == resolved) return;
  for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
    if (UiRect* inner = owner.Child(i).Get<UiRect>()) inner->Resolve();
  }
}

SceneObject& AddRect(SceneObject& parent, std::string name, const Place& place) {
  return SetRect(parent.AddChild(std::move(name)), place).Object();
}

UiRect& SetRect(SceneObject& object, const Place& place) {
  UiRect& rect = object.GetOrAdd<UiRect>();
  rect.SetAnchor(place.anchor);
  rect.SetPivot(place.pivot);
  rect.SetSize(place.size);
  object.SetLocalPosition(place.at);
  return rect;
}

}  // namespace pinfall
