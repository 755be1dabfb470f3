#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace pinfall {

// At a curve's value of 1, a move is one screen away and a turn is a right angle; a zoom scales by the value.
enum class GUIAnimShowHide { Direct, MoveHorizontal, MoveVertical, RotateX, RotateY, RotateZ, Zoom };

// Where the rectangles directly under a canvas rest, so that a scripted transition can move them from there.
class RestingLayout {
 public:
  void Record(SceneObject& canvasObject);
  // False once the canvas has gained or lost such a child.
  bool Matches() const;

  // First undoes a pose of another kind, which a reversed transition may have left.
  void Pose(GUIAnimShowHide kind, float value);
  // Puts back what `Pose` has changed, and nothing else.
  void Restore();

 private:
  struct Rest {
    Handle<SceneObject> child;
    Vec2 position;
    Vec3 angles;
    Vec2 scale;
  };

  void Apply(GUIAnimShowHide kind, float value) const;

  Handle<SceneObject> canvas;
  std::vector<Rest> rests;
  GUIAnimShowHide posed = GUIAnimShowHide::Direct;
};

}  // namespace pinfall
