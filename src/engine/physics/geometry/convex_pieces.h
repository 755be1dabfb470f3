#pragma once

#include <vector>

#include "engine/physics/geometry/contour.h"

namespace pinfall::geometry {

inline constexpr std::size_t kMaxPieceCorners = 8;
inline constexpr std::size_t kMaxOutlineCorners = 512;

// Fills the paths, of which one inside another is a hole, with few convex counter-clockwise pieces. Seams run
// from corner to corner, so a straight side has none for a bolt to catch on. Throws `std::invalid_argument`
// for paths that are tangled, enclose nothing, or are too large or too intricate.
std::vector<Contour> ConvexPieces(const std::vector<Contour>& paths);

}  // namespace pinfall::geometry
