/*
 * Plane geometry on closed lines: it measures contours, tests them for crossings and thins them
 * out. `Simplified` drops idle points through `CornersOnly`, cuts the line at the ends of long
 * sides, has `AppendThinned` reduce each stretch, and cleans up the result. `AreTangled` compares
 * sides pair by pair, so its work grows with the square of the corner count.
 */
#include "engine/physics/geometry/contour.h"

#include <span>
#include <utility>

namespace pinfall::geometry {
namespace {

constexpr float kLongSideInTolerances = 40;
constexpr float kStraightnessInTolerances = 0.1f;

// Appends all but the last point of an open line, thinned out by Douglas and Peucker's method.
void AppendThinned(std::span<const Vec2> line, float tolerance, Contour& result) {
  // A stack of points still to be reached; the top one ends the chord under test. The point
  // farthest off that chord becomes a nearer goal on top of it.
  std::vector<std::size_t> goals{line.size() - 1};
  for (std::size_t from = 0; !goals.empty();) {
    std::size_t farthest = from;
    float greatest = tolerance;
    for (std::size_t i = from + 1; i < goals.back(); ++i) {
      const float distance = DistanceToSegment(line[i], line[from], line[goals.back()]);
      if (distance > greatest) {
        greatest = distance;
        farthest = i;
      }
    }
    if (farthest != from) {
      goals.push_back(farthest);
    } else {
      // The chord holds, so only its start is kept. Its end starts the next chord or the next
      // stretch, and so is not added twice.
      result.push_back(line[std::exchange(from, goals.back())]);
      goals.pop_back();
    }
  }
}

bool Meet(const Contour& one, const Contour& other) {
  for (std::size_t i = 0; i < one.size(); ++i) {
    for (std::size_t j = 0; j < other.size(); ++j) {
      // Neighbouring sides share a corner and would count as meeting. Within one contour this also
      // skips pairs already seen: of 4 sides, only 0 with 2 and 1 with 3 are tested.
      const bool adjoin = &one == &other && (j <= i + 1 || j - i + 1 == one.size());
      if (!adjoin && SegmentsMeet(one[i], After(one, i), other[j], After(other, j))) return true;
    }
  }
  return false;
}

}  // namespace

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float squaredLength = Dot(along, along);
  // The ends coincide when `Simplified` finds no long side and passes the whole closed line as one
  // stretch.
  const float share = squaredLength > 0 ? Clamp01(Dot(point - from, along) / squaredLength) : 0;
  return Distance(point, from + along * share);
}

float SignedArea(const Contour& contour) {
  double doubled = 0;
  for (std::size_t i = 2; i < contour.size(); ++i) doubled += Turn(contour[0], contour[i - 1], contour[i]);
  return static_cast<float>(doubled / 2);
}

bool Encloses(const Contour& contour, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 0; i < contour.size(); ++i) {
    const Vec2 from = contour[i];
    const Vec2 to = After(contour, i);
    // An end at the point's own height counts as below it, so a corner shared by a rising and
    // another rising side is crossed once, not twice.
    const bool spansPoint = (from.y > point.y) != (to.y > point.y);
    if (spansPoint && (Turn(from, to, point) > 0) == (to.y > from.y)) inside = !inside;
  }
  return inside;
}

bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const auto overlap = [&](float Vec2::* axis) {
    return std::max(a.*axis, b.*axis) >= std::min(c.*axis, d.*axis) &&
           std::max(c.*axis, d.*axis) >= std::min(a.*axis, b.*axis);
  };
  // The turns alone can't tell apart segments on one line, where all are 0: (0,0)-(1,0) and
  // (2,0)-(3,0) are kept apart by `overlap`.
  return overlap(&Vec2::x) && overlap(&Vec2::y) && Turn(a, b, c) * Turn(a, b, d) <= 0 &&
         Turn(c, d, a) * Turn(c, d, b) <= 0;
}

bool AreTangled(const std::vector<Contour>& contours) {
  for (std::size_t i = 0; i < contours.size(); ++i) {
    for (std::size_t j = i; j < contours.size(); ++j) {
      if (Meet(contours[i], contours[j])) return true;
    }
  }
  return false;
}

Contour CornersOnly(const Contour& contour, float slack) {
  Contour corners;
  for (std::size_t i = 0; i < contour.size(); ++i) {
    // Measured from the last corner kept, not the last point seen, so a repeated point has
    // distance 0 and goes.
    const Vec2 before = corners.empty() ? contour.back() : corners.back();
    const Vec2 after = i + 1 == contour.size() && !corners.empty() ? corners.front() : After(contour, i);
    if (DistanceToSegment(contour[i], before, after) > slack) corners.push_back(contour[i]);
  }
  return corners;
}

Contour Simplified(const Contour& contour, float tolerance) {
  Contour line = CornersOnly(contour);
  if (line.size() <= 3) return line;
  const auto endsLongSide = [&](std::size_t i) {
    const float side = std::max(Distance(Before(line, i), line[i]), Distance(line[i], After(line, i)));
    return side > tolerance * kLongSideInTolerances;
  };
  // The first point is always kept, so it had better be one that matters: an outermost one.
  std::ranges::rotate(line, std::ranges::max_element(line, {}, [](Vec2 point) { return Dot(point, point); }));
  std::vector<std::size_t> stops;
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (endsLongSide(i)) stops.push_back(i);
  }
  stops.push_back(line.size());
  // Closes the line for the last stop. It must come after the search for long sides, which relies
  // on `After` wrapping round.
  line.push_back(line.front());

  Contour result;
  std::size_t from = 0;
  for (const std::size_t stop : stops) {
    AppendThinned(std::span(line).subspan(from, stop - from + 1), tolerance, result);
    from = stop;
  }
  // Where a side runs out into a curve, sampling leaves corners that are hardly any.
  return CornersOnly(result, tolerance * kStraightnessInTolerances);
}

}  // namespace pinfall::geometry
