#pragma once

#include <string>

#include "stages/design.h"

namespace pinfall::stages {

// The level file of a finished stage.
std::string ToDiagram(const Design& stage);

}  // namespace pinfall::stages
