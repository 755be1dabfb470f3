/*
 * Turns outlines into the convex pieces of a collider's shape, from given paths or from a sprite's
 * traced alpha. Each sprite is traced once and its silhouette kept, so that fitting it at another
 * size reuses the trace.
 */
#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/physics/backend/shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/geometry/convex_pieces.h"
#include "engine/physics/geometry/silhouette.h"
#include "engine/physics/limits.h"

namespace pinfall {
namespace {

struct TracedSprite {
  Sprite sprite;
  geometry::Silhouette silhouette;
};
PerRun<std::vector<TracedSprite>> traced;

// The reference points into the vector and may dangle once another sprite is added, so use it at
// once.
const geometry::Silhouette& SilhouetteOf(const Sprite& sprite) {
  const auto found = std::ranges::find(*traced, sprite, &TracedSprite::sprite);
  if (found != traced->end()) return found->silhouette;
  return traced->emplace_back(sprite, geometry::Silhouette(sprite.Alpha())).silhouette;
}

}  // namespace

void PolygonCollider::SetPaths(std::vector<Contour> value) {
  // Comes before the move, which empties value. If it throws, paths keeps its old contours.
  shape->Set(&detail::ShapeSettings::pieces, geometry::ConvexPieces(value));
  paths = std::move(value);
}

void PolygonCollider::FitTo(const Sprite& sprite, DrawMode mode, Vec2 size) {
  if (!sprite) throw std::invalid_argument("An empty sprite has no outline");
  const bool stretches = mode != DrawMode::Simple;
  const Vec2 drawnSize = limits::CheckedSize(stretches ? size : sprite.Size() / kPixelsPerUnit);
  SetPaths(SilhouetteOf(sprite).Fitted(drawnSize, sprite.Pivot(), stretches ? sprite.Borders() : Border{}));
}

}  // namespace pinfall
