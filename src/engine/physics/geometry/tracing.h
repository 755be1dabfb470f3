#pragma once

#include <vector>

#include "engine/physics/geometry/contour.h"
#include "engine/render/sprite.h"

namespace pinfall::geometry {

// Every line along which the picture is half opaque, with about a point a sample, placed to a fraction of a
// sample. In picture units from the bottom left.
std::vector<Contour> TraceEdges(const AlphaMap& map);

}  // namespace pinfall::geometry
