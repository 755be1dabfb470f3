#pragma once

#include "engine/scene/scene_object.h"

namespace pinfall {

// A strip that scrolls, and comes back in behind one marker once it has wholly passed the other.
class MovingBackGround : public Component {
 public:
  Handle<SceneObject> Left;
  Handle<SceneObject> Right;
  // In world units.
  Vec2 Size;
  float Speed = 0;
  Vec2 Direction;

  // Takes `Size` from the object's sprite.
  void UpdateBoundCollider();

 private:
  void Start() override { curPos = Object().Position(); }
  void FixedUpdate() override;

  Vec2 curPos;
};

}  // namespace pinfall
