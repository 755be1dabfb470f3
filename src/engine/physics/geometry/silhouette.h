#pragma once

#include <vector>

#include "engine/physics/geometry/contour.h"
#include "engine/render/sprite.h"

namespace pinfall::geometry {

// The edges of what is more than half opaque in a picture, traced once and then fitted to any size.
class Silhouette {
 public:
  // Specks and pinholes are left out.
  explicit Silhouette(const AlphaMap& map);

  // Simplified paths in world units, with `pivot` (a share of the size) on the origin. The border, in picture
  // units, is not stretched; where it does not fit it shrinks, and keeps its proportions. Throws
  // `std::invalid_argument` when nothing with an area is left.
  std::vector<Contour> Fitted(Vec2 size, Vec2 pivot, Border border) const;

 private:
  Vec2 pictureSize;
  // In picture units from the bottom left, the largest first.
  std::vector<Contour> edges;
  // How far a path may stray from its edge, in world units.
  float tolerance;
};

}  // namespace pinfall::geometry
