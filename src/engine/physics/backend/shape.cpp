/*
 * Builds the Box2D fixtures of a collider and takes them away again. `Sync` finds the body that
 * should carry them and the matrix into its space, and rebuilds when the body, matrix or layer
 * differs from what the fixtures were made for. A changed setting arrives through `Set`, which
 * detaches at once, so the next `Sync` finds no body and rebuilds too. Neighbours are woken both
 * before fixtures go and after they come, or sleeping bodies would rest on something that is no
 * longer there.
 */
#include "engine/physics/backend/shape.h"

#include "engine/physics/backend/conversions.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/geometry/convex_pieces.h"
#include "engine/physics/limits.h"

namespace pinfall::detail {
namespace {

// `ToPolygon` fills Box2D's fixed arrays without checking the count itself.
static_assert(geometry::kMaxPieceCorners <= b2_maxPolygonVertices);

// Thinner than this for its length, a piece's area could round to nothing inside Box2D.
constexpr float kMinAreaPerSquaredSide = 1e-5f;

// Exact on purpose: `ToBodySpace` repeats its result to the bit while the local matrices stay the
// same, so a body's own motion causes no rebuild.
bool AreSame(const Affine& a, const Affine& b) {
  return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
}

// Filled in by hand: `b2PolygonShape::Set` welds near corners, and aborts if too few are left.
std::optional<b2PolygonShape> ToPolygon(const Contour& piece) {
  Contour corners = geometry::CornersOnly(piece);
  const float area = geometry::SignedArea(corners);
  if (std::abs(area) < limits::kMinArea) return std::nullopt;
  // Box2D wants corners counterclockwise, and a mirroring scale turns them round. `area` keeps its
  // sign, hence the `abs` further down.
  if (area < 0) std::ranges::reverse(corners);

  b2PolygonShape polygon;
  polygon.m_count = static_cast<int>(corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 side = geometry::After(corners, i) - corners[i];
    // For a side of length 100 the limit is 100 * 100 * 1e-5 = 0.1, so a piece with less area than
    // that is dropped.
    if (std::abs(area) < Dot(side, side) * kMinAreaPerSquaredSide) return std::nullopt;
    polygon.m_vertices[i] = ToBox2D(corners[i]);
    // Points outward for counterclockwise corners: a bottom side (1, 0) gets the normal (0, -1).
    polygon.m_normals[i] = ToBox2D(Vec2{side.y, -side.x}.Normalized());
  }
  b2MassData mass;
  // The centre of mass does not depend on the density, so 1 will do.
  polygon.ComputeMass(&mass, 1);
  polygon.m_centroid = mass.center;
  return polygon;
}

}  // namespace

Shape::Shape(Collider& collider) : Mirror(collider), serial(++World::Get().shapeCount) {}

Mirror::Queue& Shape::StaleQueue() const { return World::Get().staleShapes; }

Body& Shape::FindBody() {
  if (const Rigidbody* rigidbody = Owner().AttachedBody()) {
    if (ownBody) ownBody->Withdraw();
    return Body::Of(*rigidbody);
  }
  if (!ownBody) ownBody.emplace(component, BodyType::Static);
  ownBody->Sync();
  return *ownBody;
}

void Shape::Sync() {
  Body& target = FindBody();
  const Affine matrix = ToBodySpace(Owner().BodyObject());
  if (body == &target && layer == Object().Layer() && AreSame(matrix, toBody)) return;
  Detach();
  if (!target.Native() || (settings.radius == 0 && settings.pieces.empty())) return;

  // These come before the fixtures are made, because the functions below read `body` and `toBody`.
  body = &target;
  toBody = matrix;
  layer = Object().Layer();
  settings.radius > 0 ? CreateCircle() : CreatePolygons();
  body->Add(*this);
  // `body` stays set even if no fixture came out, so that a collider that was refused is not tried
  // again until something about it changes.
  Accept(!fixtures.empty(), "at its scale, its collider has no area or is too large");
  WakeNeighbours();
}

void Shape::CreateCircle() {
  const Vec2 center = toBody.Point(settings.offset);
  // A Box2D circle can't become an ellipse, so the larger scale wins: radius 0.5 under a scale of
  // (2, 3) gives 1.5.
  const float radius = settings.radius * std::max(toBody.xAxis.Length(), toBody.yAxis.Length());
  if (!limits::IsWithin(center, limits::kMaxReach - radius) || radius < limits::kMinLength) return;
  b2CircleShape circle;
  circle.m_p = ToBox2D(center);
  circle.m_radius = radius;
  CreateFixture(circle);
}

void Shape::CreatePolygons() {
  std::vector<Contour> pieces = settings.pieces;
  for (Contour& piece : pieces) {
    for (Vec2& corner : piece) {
      corner = toBody.Point(corner + settings.offset);
      // Every corner is checked before the first fixture is made. One out of reach refuses the
      // whole collider, while a piece that is merely too thin is left out alone below.
      if (!limits::IsWithin(corner, limits::kMaxReach)) return;
    }
  }
  for (const Contour& piece : pieces) {
    if (const auto polygon = ToPolygon(piece)) CreateFixture(*polygon);
  }
}

// Box2D clones the form, so the caller may pass a local one.
void Shape::CreateFixture(const b2Shape& form) {
  b2FixtureDef definition;
  definition.shape = &form;
  definition.isSensor = settings.trigger;
  definition.friction = settings.friction;
  definition.restitution = settings.bounce;
  SetOwner(definition, this);
  fixtures.push_back(body->Native()->CreateFixture(&definition));
}

void Shape::Detach() {
  if (!body) return;
  // Must come first, since the neighbours are found through the boxes of the fixtures.
  WakeNeighbours();
  std::exchange(body, nullptr)->Remove(*this);
  fixtures.clear();
}

void Shape::Withdraw() {
  Detach();
  if (ownBody) ownBody->Withdraw();
}

void Shape::WakeNeighbours() const {
  if (settings.queryOnly || fixtures.empty()) return;
  // Starts from a real box, as a `b2AABB` has no empty value to grow from. Index 0 is enough
  // because circles and polygons have a single child.
  b2AABB box = fixtures.front()->GetAABB(0);
  for (const b2Fixture* fixture : fixtures) box.Combine(fixture->GetAABB(0));
  const World& world = World::Get();
  Rouse(*body->Native());
  world.ForEachNear(box, [&](b2Fixture& other) {
    if (world.Interact(*this, OwnerOf<Shape>(other))) Rouse(*other.GetBody());
  });
}

}  // namespace pinfall::detail
