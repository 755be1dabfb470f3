/*
 * Works out where a piece's edge lies on the board, so that tools can tell what it covers or
 * touches. The edge comes from the picture itself: its alpha is traced once for a shape, fitted to
 * the piece's size, then turned and moved into place. A footprint keeps that edge with its
 * bounding box, and its tests rest on one signed distance.
 */
#include "stages/shapes.h"

#include <map>

#include "engine/core/per_run.h"
#include "engine/physics/geometry/silhouette.h"
#include "engine/render/sprite.h"

namespace pinfall::stages {
namespace {

constexpr float kContactGap = 0.03f;

// Pins count from 1 into the places before them: 1 and 5 of "ell" are {50, 50} and {250, 250}.
// Reordering places would move the bolts of designs that give pins by number.
const std::vector<OutlineShape> kOutlineShapes = {
    {"triangle", 90, {{181, 52}, {311, 277}, {51, 277}, {181, 277}, {181, 172}}, {1, 2, 3}},
    {"ell", 45, {{50, 50}, {50, 150}, {50, 250}, {150, 250}, {250, 250}}, {1, 5}},
    {"tee", 90, {{50, 50}, {170, 50}, {290, 50}, {170, 160}, {170, 270}}, {1, 3}},
    {"cross", 90, {{170, 50}, {50, 170}, {170, 170}, {290, 170}, {170, 290}}, {2, 4}},
    {"star", 90, {{186, 195}, {186, 52}, {321, 151}, {269, 310}, {103, 310}, {51, 151}}, {3, 6}},
    {"crescent", 0, {{226, 48}, {114, 80}, {70, 180}, {114, 280}, {226, 312}}, {2, 4}},
    {"arch", 90, {{50, 50}, {50, 170}, {170, 290}, {290, 170}, {290, 50}}, {1, 5}},
    {"chevron", 90, {{198, 61}, {61, 171}, {335, 171}}, {2, 3}},
    {"heart", 90, {{85, 86}, {275, 86}, {180, 146}, {180, 256}}, {1, 2}},
    {"hexagon",
     90,
     {{169, 152}, {285, 152}, {227, 253}, {111, 253}, {53, 152}, {111, 51}, {227, 51}},
     {2, 5}},
    {"trapezoid", 90, {{115, 50}, {265, 50}, {60, 150}, {190, 150}, {320, 150}}, {3, 5}},
    {"half_disc", 90, {{56, 140}, {186, 150}, {316, 140}, {186, 48}}, {1, 3}},
    {"drop", 90, {{130, 54}, {130, 164}, {55, 243}, {205, 243}, {130, 313}}, {3, 4}},
};

PerRun<std::map<std::string, geometry::Silhouette>> silhouettes;

Sprite PictureOf(std::string_view shape) { return Sprite("pieces/" + std::string(shape)); }

Contour OutlineOf(const Design::Piece& piece) {
  const Sprite picture = PictureOf(piece.shape);
  if (!silhouettes->contains(piece.shape)) silhouettes->emplace(piece.shape, picture.Alpha());
  Contour edge = silhouettes->at(piece.shape).Fitted(piece.size, picture.Pivot(), picture.Borders()).front();
  // The corner turns while it still lies around the piece's own middle; moved first, it would
  // swing about the board's origin.
  for (Vec2& corner : edge) corner = piece.center + corner.Rotated(piece.angle);
  return edge;
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  // The clamp keeps the nearest point on the segment. For (5, 4) and a segment from (0, 0) to (2,
  // 0) the share is 10 / 4, cut to 1, so the distance is 5, taken from b.
  return Distance(point, Lerp(a, b, Clamp01(Dot(point - a, b - a) / Dot(b - a, b - a))));
}

}  // namespace

const OutlineShape* OutlineShape::Find(std::string_view name) {
  const auto found = std::ranges::find(kOutlineShapes, name, &OutlineShape::name);
  return found == kOutlineShapes.end() ? nullptr : &*found;
}

Vec2 OutlineShape::Size() const { return PictureOf(name).Size() / kPixelsPerUnit; }

Vec2 OutlineShape::Place(int number) const {
  if (number < 1 || number > std::ssize(places)) throw std::runtime_error("the shape has no such pin");
  // Picture y runs down and world y up, hence the flip. The offset is from the middle, not yet
  // scaled or turned.
  return (places[number - 1] / kPixelsPerUnit - Size() / 2) * Vec2{1, -1};
}

Footprint::Footprint(const Design::Piece& piece) : Footprint(OutlineOf(piece)) {}

// The outline needs at least one corner to start the box. The edge must stay declared before the
// bounds, which read it.
Footprint::Footprint(Contour outline) : edge(std::move(outline)), bounds{edge.front(), edge.front()} {
  for (const auto [x, y] : edge) {
    bounds = {{std::min(bounds.min.x, x), std::min(bounds.min.y, y)},
              {std::max(bounds.max.x, x), std::max(bounds.max.y, y)}};
  }
}

bool Footprint::Reaches(Vec2 point, float distance) const {
  const Vec2 margin{distance, distance};
  return Rect{bounds.min - margin, bounds.max + margin}.Contains(point) && Depth(point) > -distance;
}

float Footprint::Depth(Vec2 point) const {
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < edge.size(); ++i)
    nearest = std::min(nearest, DistanceToSegment(point, edge[i], geometry::After(edge, i)));
  return geometry::Encloses(edge, point) ? nearest : -nearest;
}

bool Footprint::Touches(const Footprint& other) const {
  const auto reaches = [](const Footprint& a, const Footprint& b) {
    return std::ranges::any_of(a.edge, [&b](Vec2 corner) { return b.Reaches(corner, kContactGap); });
  };
  // Two bars can cross with no corner of either near the other, so the edges are compared as well.
  return reaches(*this, other) || reaches(other, *this) || geometry::AreTangled({edge, other.edge});
}

}  // namespace pinfall::stages
