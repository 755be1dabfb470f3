#pragma once

#include <ostream>

#include "app/launch_options.h"

namespace pinfall {

// Starts the game as its own program does, with a window and a speaker, and writes the figures of the moment
// its first frame is presented.
void MeasureFirstFrame(const LaunchOptions& options, std::ostream& out);

// Changes between the home and the level `changes` times after a warm-up, and writes the resident memory
// before and after them.
void MeasureSceneChanges(const LaunchOptions& options, int changes, std::ostream& out);

}  // namespace pinfall
