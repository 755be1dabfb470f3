#include <array>
#include <span>
#include <tuple>

#include <box2d/b2_distance.h>

#include "engine/physics/backend/conversions.h"
#include "engine/physics/backend/shape.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/limits.h"
#include "engine/physics/physics.h"

namespace pinfall {

using detail::Shape;
using detail::ToBox2D;
using detail::World;

namespace {

// Absorbs rounding, so that a point on the seam between two pieces is inside.
constexpr float kTouchSlack = 1e-5f;

// The gap between a fixture and the hull of some points; zero when they overlap. The skin that Box2D puts
// around polygons does not count.
float Gap(const b2Fixture& fixture, std::span<const b2Vec2> points, Vec2 origin) {
  b2DistanceInput input;
  input.proxyA.Set(fixture.GetShape(), 0);
  input.proxyB.Set(points.data(), static_cast<int>(points.size()), 0);
  input.transformA = fixture.GetBody()->GetTransform();
  input.transformB.Set(ToBox2D(origin), 0);
  input.useRadii = false;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  const float radius = fixture.GetType() == b2Shape::e_circle ? fixture.GetShape()->m_radius : 0;
  return std::max(output.distance - radius, 0.0f);
}

struct Hit {
  Collider* collider;
  // From the query's centre to the collider's edge, then to its centre, which decides among those that the
  // point is inside; then the collider's age.
  std::tuple<float, float, std::uint32_t> rank;
};

// What lies within `radius` of the hull of `points`, which are relative to `center`.
std::vector<Collider*> Overlap(Vec2 center, std::span<const b2Vec2> points, float radius, LayerMask mask) {
  limits::Checked("centre of a query", center);
  World& world = World::Get();
  world.Sync();
  b2Vec2 extent = b2Vec2_zero;
  for (const b2Vec2 point : points) extent = b2Max(extent, b2Abs(point));
  extent += {radius, radius};

  std::vector<Hit> hits;
  world.ForEachNear({ToBox2D(center) - extent, ToBox2D(center) + extent}, [&](b2Fixture& fixture) {
    const Shape& shape = detail::OwnerOf<Shape>(fixture);
    if (!(mask & MaskOf(shape.Layer())) || Gap(fixture, points, center) > radius + kTouchSlack) return;
    Collider& collider = shape.Owner();
    const float toEdge = std::max(Gap(fixture, {&b2Vec2_zero, 1}, center), kTouchSlack);
    const float toCenter = Distance(collider.Object().ToWorld(collider.Offset()), center);
    hits.push_back({&collider, {toEdge, toCenter, shape.Serial()}});
  });
  std::ranges::sort(hits, {}, &Hit::rank);

  std::vector<Collider*> colliders;
  for (const Hit& hit : hits) {
    if (std::ranges::find(colliders, hit.collider) == colliders.end()) colliders.push_back(hit.collider);
  }
  return colliders;
}

}  // namespace

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
  return Overlap(center, {&b2Vec2_zero, 1}, limits::Checked("radius of a query", radius, 0), mask);
}

std::vector<Collider*> Physics::OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask) {
  const Vec2 half = limits::Checked("size of a query", size) / 2;
  limits::Checked("angle of a query", angle, -limits::kMaxAngle, limits::kMaxAngle);
  const b2Vec2 corner = ToBox2D(half.Rotated(angle));
  const b2Vec2 nextCorner = ToBox2D(Vec2{-half.x, half.y}.Rotated(angle));
  return Overlap(center, std::array{corner, nextCorner, -corner, -nextCorner}, 0, mask);
}

std::vector<CastHit> Physics::CircleCast(Vec2 center, float radius, LayerMask mask) {
  std::vector<CastHit> hits;
  for (Collider* collider : OverlapCircle(center, radius, mask))
    hits.push_back({collider, &collider->BodyObject()});
  return hits;
}

}  // namespace pinfall
