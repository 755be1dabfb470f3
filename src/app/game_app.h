#pragma once

#include "app/app_settings.h"
#include "app/launch_options.h"
#include "engine/engine.h"

namespace pinfall {

// One run of the whole game, wired and ready for its first frame. The window and the test driver differ only
// in how they step its engine.
class GameApp {
 public:
  // Throws for a bad settings file, and when the data folder is held by another copy or can't keep saves.
  explicit GameApp(const LaunchOptions& options);

  const AppSettings settings;
  Engine engine;
};

}  // namespace pinfall
