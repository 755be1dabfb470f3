#pragma once

#include "engine/scene/component.h"

namespace pinfall {

// Add it to any object to log how long the second registered scene takes to load.
class LoadSceneTest : public Component {
 private:
  void Start() override { StartRoutine(IMeasure()); }
  static Routine IMeasure();
};

}  // namespace pinfall
