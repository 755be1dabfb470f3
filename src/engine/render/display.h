#pragma once

#include <optional>

#include "engine/core/input.h"
#include "engine/core/per_run.h"

namespace pinfall {

// The screen's size, and what the game asks of it. A running window sees to both before each frame.
struct Display {
  struct Resolution {
    int width = 0;
    int height = 0;

    bool operator==(const Resolution&) const = default;
  };

  static Display& Current() {
    static PerRun<Display> current;
    return *current;
  }

  // In pixels; the canvas's size where there is no window.
  Resolution size{static_cast<int>(kCanvasSize.x), static_cast<int>(kCanvasSize.y)};
  // Of the screen that shows the game; 0 where that is not known, as without a window.
  float dotsPerInch = 0;

  // Requests, emptied once they are met. Full screen takes the display's nearest mode.
  std::optional<Resolution> wantedFullScreen;
  std::optional<bool> wantedVerticalSync;
};

}  // namespace pinfall
