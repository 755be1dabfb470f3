/*
 * Turns a picture's alpha into outlines that physics can afford. The constructor traces the edges
 * once, picks a tolerance and drops small or surplus edges. `Fitted` works on a copy of them: it
 * maps the points to world units through a `Stretch` for each axis, then simplifies with growing
 * tolerance until the result passes its tests.
 */
#include "engine/physics/geometry/silhouette.h"

#include <stdexcept>

#include "engine/physics/geometry/tracing.h"
#include "engine/physics/limits.h"

namespace pinfall::geometry {
namespace {

constexpr float kSmoothEdgeTolerance = 0.004f;
// A picture without soft edges has steps a sample high, which are not meant as corners.
constexpr float kHardEdgeTolerance = 0.011f;
constexpr float kSpeckShare = 0.005f;
constexpr std::size_t kMaxEdges = 12;
constexpr std::size_t kMaxCorners = 160;
constexpr int kAttempts = 16;
// The sixteenth attempt allows 1.5^15, about 438 times the first tolerance.
constexpr float kCoarsening = 1.5f;

float Area(const Contour& contour) { return std::abs(SignedArea(contour)); }

// Takes one axis of a picture to its drawn length.
struct Stretch {
  float source;
  float target;
  float nearBorder;
  // The 1 avoids a division by zero when there are no borders.
  float farBorder;

  // The largest scale at which both borders fit.
  float Room() const { return target / std::max(nearBorder + farBorder, 1.0f); }

  // Splits `at` into a part within the borders, which is scaled, and a part in the middle, which
  // is stretched. With source 100, borders of 10, target 3 and scale 0.01, 50 gives 10 * 0.01 +
  // 0.5 * 2.8 = 1.5.
  float Map(float at, float borderScale) const {
    const float middle = source - nearBorder - farBorder;
    const float inMiddle = std::clamp(at - nearBorder, 0.0f, std::max(middle, 0.0f));
    const float share = middle > 0 ? inMiddle / middle : at > nearBorder ? 1 : 0;
    return (at - inMiddle) * borderScale + share * (target - (nearBorder + farBorder) * borderScale);
  }
};

}  // namespace

Silhouette::Silhouette(const AlphaMap& map)
    : pictureSize{static_cast<float>(map.width), static_cast<float>(map.height)}, edges(TraceEdges(map)) {
  // True for any alpha other than 0 and 255.
  const bool isSoft = std::ranges::any_of(map.alpha, [](std::uint8_t alpha) { return alpha % 255 != 0; });
  tolerance = isSoft ? kSmoothEdgeTolerance : kHardEdgeTolerance;

  float largest = 0;
  for (const Contour& edge : edges) largest = std::max(largest, Area(edge));
  // Areas are taken without sign, so small holes go as well as small islands.
  std::erase_if(edges, [&](const Contour& edge) { return Area(edge) < largest * kSpeckShare; });
  std::ranges::sort(edges, std::greater(), Area);
  edges.resize(std::min(edges.size(), kMaxEdges));
}

std::vector<Contour> Silhouette::Fitted(Vec2 size, Vec2 pivot, Border border) const {
  const Stretch across{pictureSize.x, size.x, border.left, border.right};
  const Stretch upwards{pictureSize.y, size.y, border.bottom, border.top};
  // One scale serves both axes, so a border squeezed along one of them shrinks along the other
  // too.
  const float borderScale = std::min({1 / kPixelsPerUnit, across.Room(), upwards.Room()});
  std::vector<Contour> fitted = edges;
  for (Contour& edge : fitted) {
    for (Vec2& point : edge) {
      point = Vec2{across.Map(point.x, borderScale), upwards.Map(point.y, borderScale)} - size * pivot;
    }
  }

  // A ragged picture is simplified ever more coarsely, until physics can afford it.
  float allowed = tolerance;
  for (int attempt = 0; attempt < kAttempts; ++attempt, allowed *= kCoarsening) {
    std::vector<Contour> paths;
    std::size_t corners = 0;
    for (const Contour& edge : fitted) {
      Contour path = Simplified(edge, allowed);
      // Coarse simplification can shrink a small edge to nothing; it is left out, and the others
      // go on.
      if (Area(path) < limits::kMinArea) continue;
      corners += path.size();
      paths.push_back(std::move(path));
    }
    // Simplifying can make paths cross, so this is tested on each attempt, and last because it
    // costs the most.
    if (!paths.empty() && corners <= kMaxCorners && !AreTangled(paths)) return paths;
  }
  throw std::invalid_argument("The picture has no outline with an area");
}

}  // namespace pinfall::geometry
