/*
 * Owns the Box2D world and runs its fixed step. Changes noted in the stale queues are applied
 * first, then Box2D steps, touches are collected, and objects are moved to where their bodies
 * went. Mirrors carried along by those moves follow next. Contact handlers are told last, so they
 * find the scene in its new place and are free to change it.
 */
#include "engine/physics/backend/world.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/physics/backend/body.h"
#include "engine/physics/backend/conversions.h"
#include "engine/physics/backend/hinge.h"
#include "engine/physics/backend/shape.h"

namespace pinfall::detail {
namespace {

PerRun<World> world;

// A default definition gives a static body at the origin, unturned, so an anchor on it equals a
// world point.
b2Body& CreateGround(b2World& box2d) {
  const b2BodyDef definition;
  return *box2d.CreateBody(&definition);
}

}  // namespace

// `ground` is made by `box2d`, so `box2d` must stay declared before it.
World::World() : box2d({0, -Physics::kGravity}), ground(CreateGround(box2d)) { box2d.SetContactFilter(this); }

World& World::Get() { return *world; }

template <class Visit>
void World::ForEachBody(Visit visit) {
  for (b2Body* body = box2d.GetBodyList(); body; body = body->GetNext()) {
    // Leaves out the ground, which has no owner to visit.
    if (body->GetType() != b2_staticBody) visit(OwnerOf<Body>(*body));
  }
}

// Fixtures need their bodies, and weighing needs the fixtures, hence the order.
void World::Sync() {
  Mirror::SyncAll(staleBodies);
  Mirror::SyncAll(staleShapes);
  for (Body* body : unweighed) body->Weigh();
  unweighed.clear();
}

void World::Step() {
  Sync();
  for (Hinge* hinge : hinges) {
    hinge->RelieveOverload();
    // Asking all again is harmless: a joint that still matches is kept, along with its impulse.
    if (bodiesChanged) hinge->MarkStale();
  }
  bodiesChanged = false;
  Mirror::SyncAll(staleHinges);
  // Box2D does not ask the filter again about contacts it already has, unless they are flagged.
  if (std::exchange(layersChanged, false)) ForEachBody([](Body& body) { body.ReviewContacts(); });
  ForEachBody([](Body& body) { body.BeforeStep(); });

  box2d.Step(Time::kFixedStep, Physics::kVelocityIterations, Physics::kPositionIterations);

  contacts.Collect(box2d);
  ForEachBody([](Body& body) { body.AfterStep(); });
  // By index: a nested body that is put back in its place carries others in turn.
  for (std::size_t i = 0; i < carried.size(); ++i) carried[i]->FollowCarrier();
  carried.clear();
  contacts.Deliver();
}

void World::Interpolate(float fraction) {
  Sync();
  ForEachBody([fraction](Body& body) { body.Interpolate(fraction); });
}

void World::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (((ignoredLayers.at(a) & MaskOf(b)) != 0) == ignore) return;
  // Flipping is right because the bit is known to differ from what is asked. For a layer with
  // itself there is one bit, and a second flip would undo the first.
  ignoredLayers.at(a) ^= MaskOf(b);
  if (a != b) ignoredLayers.at(b) ^= MaskOf(a);
  layersChanged = true;
}

// The table is symmetric, so one lookup answers for both sides.
bool World::Interact(const Shape& a, const Shape& b) const {
  return !a.Settings().queryOnly && !b.Settings().queryOnly &&
         !(ignoredLayers[a.Layer()] & MaskOf(b.Layer()));
}

bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return Interact(OwnerOf<Shape>(*a), OwnerOf<Shape>(*b));
}

bool World::NoteCarried(Mirror& mirror) {
  // The body being placed is not queued, as its object's move merely echoes its own. Anything else
  // that moves meanwhile hangs below that object and must follow.
  if (beingPlaced && beingPlaced != &mirror) carried.push_back(&mirror);
  return beingPlaced != nullptr;
}

void World::Place(Body& body, SceneObject& object, Vec2 position, float angle) {
  beingPlaced = &body;
  object.SetAngle(angle);
  object.SetPosition(position);
  beingPlaced = nullptr;
}

}  // namespace pinfall::detail
