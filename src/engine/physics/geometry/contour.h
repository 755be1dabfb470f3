#pragma once

#include <vector>

#include "engine/core/math.h"

namespace pinfall {

// The corners of a closed line, in either direction.
using Contour = std::vector<Vec2>;

namespace geometry {

// Positive when the way from `a` through `b` to `c` turns left. In double precision, so the sign is sound.
inline double Turn(Vec2 a, Vec2 b, Vec2 c) {
  return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

// The corners on either side of the one at `index`.
inline Vec2 Before(const Contour& contour, std::size_t index) {
  return index == 0 ? contour.back() : contour[index - 1];
}
inline Vec2 After(const Contour& contour, std::size_t index) {
  return index + 1 == contour.size() ? contour.front() : contour[index + 1];
}

// Positive for a counter-clockwise contour.
float SignedArea(const Contour& contour);
bool Encloses(const Contour& contour, Vec2 point);
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);
// Touching counts.
bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
// Whether any of the contours meets itself or another.
bool AreTangled(const std::vector<Contour>& contours);

// Without repeated points and points in the middle of a side that is straight to within `slack`.
Contour CornersOnly(const Contour& contour, float slack = 1e-5f);
// Fewer corners, at most `tolerance` off the original. Long straight sides stay where they are.
Contour Simplified(const Contour& contour, float tolerance);

}  // namespace geometry
}  // namespace pinfall
