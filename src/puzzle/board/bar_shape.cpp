/*
 * Gives a bar its layer, colour, collider and cut-outs, and measures whether a point is near it.
 * The colour is looked up from the view's physics layer, so `SetLayer` has to come before
 * `RefreshColor`. `SetColor` passes the colour on to the rims of the cut-outs, and a cut-out added
 * later takes the colour the bar has at that moment.
 */
#include "engine/core/log.h"
#include "engine/physics/geometry/contour.h"
#include "engine/physics/physics.h"
#include "puzzle/board/bar.h"

namespace pinfall {
namespace {

constexpr float kFriction = 0.25f;
constexpr float kBounce = 0.2f;

void TintRim(SceneObject& hole, Color color) {
  if (hole.ChildCount() == 0) return;
  if (auto* rim = hole.Child(0).Get<SpriteRenderer>()) rim->color = color;
}

template <class Kind>
Kind& WithSurface(Kind& collider) {
  collider.SetFriction(kFriction);
  collider.SetBounce(kBounce);
  return collider;
}

}  // namespace

BarLayer Bar::LayerToBarLayer(std::string_view layer) {
  return ParseEnum<BarLayer>(layer).value_or(BarLayer::Bar1);
}

void Bar::SetLayer(BarLayer layer) {
  barLayer = layer;
  // Both objects need the layer: `RefreshColor` reads the view's, and the colliders sit there too,
  // while `DisableCollisionWithOtherBars` reads the root's.
  Object().SetLayer(BoardLayer::Of(layer));
  view->Object().SetLayer(BoardLayer::Of(layer));
  Object().Require<SortingGroup>().sortingOrder = static_cast<int>(layer);
}

void Bar::RereadLayer() {
  SetLayer(LayerToBarLayer(Physics::LayerName(view->Object().Layer())));
  RefreshColor();
}

void Bar::FitCollider(ColliderType type) {
  // The old colliders go before the type is looked at, so an unsupported type leaves the bar with
  // none.
  if (polygonCollider) DestroyNow(*polygonCollider);
  if (cicleCollider) DestroyNow(*cicleCollider);
  if (type == ColliderType::Circle) {
    const Vec2 size = view->LocalBounds().Size();
    // The longer side sets the circle: a view of 1.2 by 0.8 gets a radius of 0.6.
    cicleCollider = WithSurface(view->Object().Add<CircleCollider>(std::max(size.x, size.y) / 2));
  } else if (type == ColliderType::Polygon) {
    polygonCollider = WithSurface(view->Object().Add<PolygonCollider>());
    polygonCollider->FitTo(view->sprite, view->drawMode, view->size);
  } else {
    // A value without a name is given by its number.
    const std::string_view name = EnumName(type);
    Log::Error("Collider not supported type: {}",
               name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name));
  }
}

void Bar::SetTrigger(bool isTrigger) {
  if (polygonCollider) polygonCollider->SetTrigger(isTrigger);
  if (cicleCollider) cicleCollider->SetTrigger(isTrigger);
}

void Bar::AddHole(SceneObject& mask) {
  mask.SetParent(&Object());
  TintRim(mask, GetColor());
  holes.emplace_back(mask);
  view->cutOuts.push_back({mask, kCutOutRadius});
}

SceneObject* Bar::HoleNear(Vec2 point, float distance) const {
  for (SceneObject& hole : Alive(holes)) {
    // The first match in the order of adding wins, even if a later cut-out is nearer.
    if (Distance(hole.Position(), point) < distance) return &hole;
  }
  return nullptr;
}

bool Bar::Reaches(Vec2 point, float distance) const {
  if (cicleCollider) {
    const Affine& toWorld = cicleCollider->Object().WorldMatrix();
    // The larger axis scale counts: a radius of 0.5 under a scale of 2 by 1 becomes 1, so with a
    // distance of 0.14 points up to 1.14 from the centre are reached.
    const float radius = cicleCollider->Radius() * std::max(toWorld.xAxis.Length(), toWorld.yAxis.Length());
    return Distance(toWorld.Point(cicleCollider->Offset()), point) <= radius + distance;
  }
  if (!polygonCollider) return false;
  const Affine& toWorld = polygonCollider->Object().WorldMatrix();
  // A path inside another is a hole in it.
  bool inside = false;
  for (const Contour& path : polygonCollider->Paths()) {
    Contour corners;
    for (const Vec2 corner : path) corners.push_back(toWorld.Point(corner + polygonCollider->Offset()));
    for (std::size_t i = 0; i < corners.size(); ++i) {
      // Edges are tested on every path, so a point inside a hole still counts when it is close
      // enough to the hole's rim.
      if (geometry::DistanceToSegment(point, corners[i], geometry::After(corners, i)) <= distance)
        return true;
    }
    // Each path around the point flips the answer: inside the outline alone gives true, inside the
    // outline and a hole in it gives false.
    inside ^= geometry::Encloses(corners, point);
  }
  return inside;
}

void Bar::RefreshColor() {
  if (useCustomColor) return;
  const BarLayer layer = LayerToBarLayer(Physics::LayerName(view->Object().Layer()));
  // A layer without an entry in the config leaves the colour as it was.
  if (const BarDefine* define = barConfigAsset->GetBarDefine(layer)) SetColor(define->color);
}

void Bar::SetColor(Color color) {
  if (view) view->color = color;
  for (SceneObject& hole : Alive(holes)) TintRim(hole, color);
}

}  // namespace pinfall
