#pragma once

#include "engine/core/color.h"
#include "engine/core/per_run.h"

namespace pinfall {

// The scene's fog. The world is flat, so all of it stands at one depth, and what the fog tints is the
// distance behind it: while fog is on, the view is cleared to its colour in place of the camera's background.
struct Fog {
  bool enabled = false;
  Color color = kBlack;

  static Fog& Current() {
    static PerRun<Fog> current;
    return *current;
  }
};

}  // namespace pinfall
