/*
 * Flips a flag for each polygon edge that lies to the right of the point at its height, so an odd
 * number means inside.
 */
#include "framework/utils/math_util.h"

#include <utility>

namespace pinfall {

bool MathUtil::ObjectInsidePolygon(Vec2 position, std::span<const Vec2> polygon) {
  if (polygon.empty()) return false;
  bool isInside = false;
  Vec2 previous = polygon.back();
  for (const Vec2 to : polygon) {
    const Vec2 from = std::exchange(previous, to);
    // Horizontal edges are skipped here too, which keeps the divisor below from being zero.
    if ((position.y < from.y) == (position.y < to.y)) continue;
    if (position.x < to.x + (position.y - to.y) * (from.x - to.x) / (from.y - to.y)) isInside = !isInside;
  }
  return isInside;
}

}  // namespace pinfall
