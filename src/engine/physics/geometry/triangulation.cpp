#include "engine/physics/geometry/triangulation.h"

#include <limits>
#include <optional>

namespace pinfall::geometry {
namespace {

// Whether the way from a corner to `target` sets out into the inside.
bool OpensTowards(const Contour& ring, std::size_t corner, Vec2 target) {
  const Vec2 before = Before(ring, corner);
  const Vec2 after = After(ring, corner);
  const bool leftOfArrival = Turn(before, ring[corner], target) > 0;
  const bool leftOfDeparture = Turn(ring[corner], after, target) > 0;
  return Turn(before, ring[corner], after) > 0 ? leftOfArrival && leftOfDeparture
                                               : leftOfArrival || leftOfDeparture;
}

bool Blocks(const Contour& contour, Vec2 from, Vec2 to) {
  for (std::size_t i = 0; i < contour.size(); ++i) {
    const Vec2 a = contour[i];
    const Vec2 b = After(contour, i);
    if (a != from && a != to && b != from && b != to && SegmentsMeet(a, b, from, to)) return true;
  }
  return false;
}

// The index of the corner with the lowest cost among those that qualify.
template <class Cost, class Qualifies>
std::optional<std::size_t> Cheapest(const Contour& ring, Cost cost, Qualifies qualifies) {
  std::optional<std::size_t> best;
  float lowest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (cost(i) < lowest && qualifies(i)) {
      lowest = cost(i);
      best = i;
    }
  }
  return best;
}

// Makes the holes part of the ring, each by a slit of no width. Taken from the right, a hole always has a
// corner of the ring in sight.
void SlitOpen(Contour& ring, std::vector<Contour> holes) {
  for (Contour& hole : holes) std::ranges::rotate(hole, std::ranges::max_element(hole, {}, &Vec2::x));
  std::ranges::sort(holes, {}, [](const Contour& hole) { return hole.front().x; });
  for (; !holes.empty(); holes.pop_back()) {
    Contour detour = holes.back();
    const Vec2 tip = detour.front();
    const auto isInSight = [&](std::size_t i) {
      const auto blocks = [&](const Contour& contour) { return Blocks(contour, tip, ring[i]); };
      return OpensTowards(ring, i, tip) && !blocks(ring) && std::ranges::none_of(holes, blocks);
    };
    const auto corner = Cheapest(ring, [&](std::size_t i) { return Distance(ring[i], tip); }, isInSight);
    if (!corner) continue;
    detour.insert(detour.end(), {tip, ring[*corner]});
    ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(*corner) + 1, detour.begin(), detour.end());
  }
}

bool IsEar(const Contour& ring, std::size_t corner) {
  const Vec2 a = Before(ring, corner);
  const Vec2 b = ring[corner];
  const Vec2 c = After(ring, corner);
  return Turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](Vec2 p) {
           return Turn(c, a, p) >= 0 && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && p != a && p != b &&
                  p != c;
         });
}

}  // namespace

std::vector<Contour> Triangulate(Contour outline, std::vector<Contour> holes) {
  SlitOpen(outline, std::move(holes));
  // The shortest cut first: curves are pared down in small steps, and no fan of slivers is left.
  const auto cutLength = [&](std::size_t i) { return Distance(Before(outline, i), After(outline, i)); };
  const auto isEar = [&](std::size_t i) { return IsEar(outline, i); };
  std::vector<Contour> triangles;
  while (const auto ear = Cheapest(outline, cutLength, isEar)) {
    triangles.push_back({Before(outline, *ear), outline[*ear], After(outline, *ear)});
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(*ear));
  }
  return triangles;
}

}  // namespace pinfall::geometry
