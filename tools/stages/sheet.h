#pragma once

#include <vector>

#include "stages/design.h"

namespace pinfall::stages {

// Draws finished stages side by side into a PNG file, as the game draws them.
void DrawSheet(const std::vector<Design>& stages, const Path& file);

}  // namespace pinfall::stages
