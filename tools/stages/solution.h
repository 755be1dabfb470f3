#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pinfall::stages {

// A tap on a bolt or a turbine, given by its id in the level file, and for a bolt a tap on its new hole.
struct Move {
  std::string id;
  std::optional<Vec2> hole;

  bool operator==(const Move&) const = default;
};

using Solution = std::vector<Move>;

inline constexpr char kSolutionExtension[] = ".solution";

// A line for each move: "s3 -1.3,5.6". Lines that begin with "#" are comments.
std::string FormatSolution(const Solution& solution);
Solution ParseSolution(std::string_view text);

}  // namespace pinfall::stages
