#pragma once

#include <string>
#include <vector>

#include "stages/design.h"

namespace pinfall::stages {

// What is wrong with a finished stage that can be told without playing it, a line for each fault.
std::vector<std::string> FindFaults(const Design& stage);

// As a design would write it.
std::string Describe(Vec2 point);

}  // namespace pinfall::stages
