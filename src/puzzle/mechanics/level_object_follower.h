#pragma once

#include "engine/scene/scene_object.h"

namespace pinfall {

// What a follower needs of the level editor's bars in order to copy their size.
class ResizableBar {
 public:
  Vec2 size{4, 1};

  virtual void UpdateSpriteSize() = 0;

 protected:
  ~ResizableBar() = default;
};

// For designers: keeps its object level with another, or with its mirror image.
class LevelObjectFollower : public Component {
 public:
  Handle<SceneObject> target;
  bool followRotation = false;
  bool followX = false;
  bool followY = false;
  bool mirrorX = false;
  bool mirrorY = false;
  bool followSize = false;
  // Added before mirroring.
  Vec2 positionOffset;

 private:
  void Update() override;
};

}  // namespace pinfall
