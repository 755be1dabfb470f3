#pragma once

#include <vector>

#include "engine/physics/geometry/contour.h"

namespace pinfall::geometry {

// Counter-clockwise triangles that fill a counter-clockwise outline around its clockwise holes, none of them
// tangled. They use no corners but the given ones.
std::vector<Contour> Triangulate(Contour outline, std::vector<Contour> holes);

}  // namespace pinfall::geometry
