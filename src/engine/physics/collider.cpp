/*
 * The side of colliders that the game sees. Setters check their value and hand it to the `Shape`,
 * which drops its fixtures if the value is new and leaves building to the next sync. Component
 * callbacks are passed on in the same way, so nothing here touches Box2D directly.
 */
#include "engine/physics/collider.h"

#include "engine/physics/backend/shape.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/limits.h"

namespace pinfall {

using detail::ShapeSettings;
using limits::Checked;

// Made with the collider, so that settings can be stored before it is enabled; `OnEnable` then
// queues the first build.
Collider::Collider() : shape(std::make_unique<detail::Shape>(*this)) {}
Collider::~Collider() = default;

void Collider::OnEnable() { shape->MarkStale(); }
void Collider::OnDisable() { shape->OnDisable(); }
// Touches hold plain pointers to the shape, so they must end before it is gone.
void Collider::OnDestroy() { detail::World::Get().contacts.Forget(*shape); }
void Collider::OnMoved() { shape->OnMoved(); }
// Marking is enough here, because `Sync` compares the layer with the one its fixtures were made
// for.
void Collider::OnLayerChanged() { shape->MarkStale(); }

bool Collider::IsTrigger() const { return shape->Settings().trigger; }
void Collider::SetTrigger(bool trigger) { shape->Set(&ShapeSettings::trigger, trigger); }
bool Collider::IsQueryOnly() const { return shape->Settings().queryOnly; }
void Collider::SetQueryOnly(bool queryOnly) { shape->Set(&ShapeSettings::queryOnly, queryOnly); }
Vec2 Collider::Offset() const { return shape->Settings().offset; }

void Collider::SetOffset(Vec2 offset) {
  shape->Set(&ShapeSettings::offset, Checked("offset of a collider", offset, limits::kMaxReach));
}

void Collider::SetFriction(float friction) {
  shape->Set(&ShapeSettings::friction, Checked("friction", friction, 0));
}
void Collider::SetBounce(float bounce) {
  // Above 1, a body would leave each bounce faster than it came.
  shape->Set(&ShapeSettings::bounce, Checked("bounce", bounce, 0, 1));
}

Rigidbody* Collider::AttachedBody() const { return Object().GetInParent<Rigidbody>(); }

// Contact events go to the components of this object, so colliders on its children report to the
// body they belong to.
SceneObject& Collider::BodyObject() const {
  const Rigidbody* body = AttachedBody();
  return body ? body->Object() : Object();
}

float CircleCollider::Radius() const { return shape->Settings().radius; }

void CircleCollider::SetRadius(float radius) {
  // The lower limit matters: to the shape, a radius of zero means that it is no circle.
  shape->Set(&ShapeSettings::radius,
             Checked("radius of a collider", radius, limits::kMinLength, limits::kMaxReach));
}

void BoxCollider::SetSize(Vec2 value) {
  size = limits::CheckedSize(value);
  const auto [x, y] = size / 2;
  // Counterclockwise from the lower left, around the centre: a size of (4, 2) gives (-2, -1), (2,
  // -1), (2, 1), (-2, 1).
  shape->Set(&ShapeSettings::pieces, {{{-x, -y}, {x, -y}, {x, y}, {-x, y}}});
}

}  // namespace pinfall
