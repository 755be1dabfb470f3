#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace pinfall {

// Makes the in-level interface invisible for recordings while the developer switch is on. It still answers
// presses.
class GMUIHelper : public Component {
 public:
  // Set by the scene. Any may be empty.
  std::vector<Handle<SceneObject>> uiObjects;

 private:
  void Start() override;
};

}  // namespace pinfall
