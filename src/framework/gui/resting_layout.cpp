/*
 * Poses the rectangles directly under a canvas for a scripted transition and brings them back to
 * rest. Record stores the resting position, angles and scale of each one, and Pose works from
 * those stored values rather than the current ones, so calling it every frame adds up no error.
 * Record has to run first, since without it there is nothing to pose.
 */
#include "framework/gui/resting_layout.h"

#include "engine/core/input.h"
#include "engine/ui/ui_rect.h"

namespace pinfall {
namespace {

constexpr float kRightAngle = 90;

std::vector<SceneObject*> RectanglesUnder(const SceneObject& parent) {
  std::vector<SceneObject*> children = parent.Children();
  std::erase_if(children, [](const SceneObject* child) { return !child->Get<UiRect>(); });
  return children;
}

}  // namespace

void RestingLayout::Record(SceneObject& canvasObject) {
  canvas = canvasObject;
  posed = GUIAnimShowHide::Direct;
  rests.clear();
  for (SceneObject* child : RectanglesUnder(canvasObject))
    rests.push_back({child, child->LocalPosition(), child->LocalAngles(), child->LocalScale()});
}

bool RestingLayout::Matches() const { return canvas && RectanglesUnder(*canvas).size() == rests.size(); }

void RestingLayout::Pose(GUIAnimShowHide kind, float value) {
  // Apply writes a single property per kind, so going from a move to a zoom without this would
  // leave the rectangles shifted.
  if (kind != posed) Restore();
  posed = kind;
  Apply(kind, value);
}

void RestingLayout::Restore() {
  // A zoom rests at scale * 1, while moves and turns rest at an offset of 0.
  Apply(posed, posed == GUIAnimShowHide::Zoom ? 1 : 0);
  posed = GUIAnimShowHide::Direct;
}

void RestingLayout::Apply(GUIAnimShowHide kind, float value) const {
  const float turn = kRightAngle * value;
  for (const auto& [child, position, angles, scale] : rests) {
    if (!child) continue;
    switch (kind) {
      case GUIAnimShowHide::Direct:
        break;
      case GUIAnimShowHide::MoveHorizontal:
        // A value of 0.5 puts the child half a canvas width from its rest.
        child->SetLocalPosition(position + Vec2{kCanvasSize.x * value, 0});
        break;
      case GUIAnimShowHide::MoveVertical:
        child->SetLocalPosition(position + Vec2{0, kCanvasSize.y * value});
        break;
      case GUIAnimShowHide::RotateX:
        child->SetLocalAngles(angles + Vec3{.x = turn});
        break;
      case GUIAnimShowHide::RotateY:
        child->SetLocalAngles(angles + Vec3{.y = turn});
        break;
      case GUIAnimShowHide::RotateZ:
        child->SetLocalAngles(angles + Vec3{.z = turn});
        break;
      case GUIAnimShowHide::Zoom:
        child->SetLocalScale(scale * value);
        break;
    }
  }
}

}  // namespace pinfall
