/*
 * Turns Box2D's contacts into events about pairs of colliders. After a step, `Collect` reduces the
 * touching contacts to one entry per pair and merges them with the sorted list kept from the step
 * before, which settles each entry's phase but calls no handler. `Deliver` then tells the
 * handlers, ends before beginnings. A handler may destroy colliders meanwhile, so `Forget` marks
 * their entries as over and leaves them in place until the next `Collect`.
 */
#include "engine/physics/backend/contacts.h"

#include "engine/core/log.h"
#include "engine/physics/backend/conversions.h"
#include "engine/physics/backend/shape.h"

namespace pinfall::detail {
namespace {

Vec2 PointOf(const b2Contact& contact) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  return FromBox2D(manifold.points[0]);
}

// A body that stops simulating for a moment has not left what it was touching.
bool IsSuspended(const Shape& a, const Shape& b) {
  return a.Owner().IsActiveAndEnabled() && b.Owner().IsActiveAndEnabled() &&
         (a.Fixtures().empty() || b.Fixtures().empty());
}

// Calls `tell(handler, otherCollider)` for each side, as long as both colliders exist.
template <class Tell>
void TellBoth(Collider& a, Collider& b, Tell tell) {
  for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    for (Component* component : own->BodyObject().GetAll<Component>()) {
      // Checked before each component, since the handler called just before may have destroyed
      // either collider.
      if (!a.IsAlive() || !b.IsAlive()) return;
      auto* handler = dynamic_cast<ContactHandler*>(component);
      if (handler && component->IsActiveAndEnabled()) Guarded([&] { tell(*handler, *other); });
    }
  }
}

}  // namespace

void Contacts::FindTouches(b2World& world) {
  found.clear();
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    Shape* first = &OwnerOf<Shape>(*contact->GetFixtureA());
    Shape* second = &OwnerOf<Shape>(*contact->GetFixtureB());
    // Ordered by serial, so that a pair gets the same id whichever way round Box2D lists it.
    // Serials 5 and 3 give 3 << 32 | 5, which is 12884901893.
    if (first->Serial() > second->Serial()) std::swap(first, second);
    const ContactId id = ContactId{first->Serial()} << 32 | second->Serial();
    found.push_back({id, first->Settings().trigger || second->Settings().trigger, first, second, contact});
  }
  std::ranges::sort(found, {}, &Touch::Key);
  // Colliders made of several fixtures can have several contacts with each other. They share a
  // key, and after sorting they are neighbours, so one is kept.
  found.erase(std::ranges::unique(found, {}, &Touch::Key).begin(), found.end());
}

void Contacts::Collect(b2World& world) {
  FindTouches(world);
  // These go before the merge, which would otherwise look into shapes that may have been
  // destroyed.
  std::erase_if(touches, [](const Touch& touch) { return touch.phase == Phase::Over; });
  merged.clear();
  auto old = touches.begin();
  auto fresh = found.begin();
  // Both lists are sorted by key, so one pass pairs them up. With old keys 1, 3 and fresh keys 3,
  // 4, touch 1 is ending, 3 carries on and 4 is beginning.
  while (old != touches.end() || fresh != found.end()) {
    if (fresh == found.end() || (old != touches.end() && old->Key() < fresh->Key())) {
      if (!IsSuspended(*old->first, *old->second)) old->phase = Phase::Ending;
      merged.push_back(*old++);
    } else if (old == touches.end() || fresh->Key() < old->Key()) {
      // The point is read now, while the contact surely exists. Triggers are left out because
      // Box2D computes no contact points for sensors.
      if (!fresh->trigger) fresh->point = PointOf(*fresh->contact);
      merged.push_back(*fresh++);
    } else {
      // The old entry stays, for its phase says that the touch has already been announced.
      merged.push_back(*old++);
      ++fresh;
    }
  }
  touches.swap(merged);
}

// Handlers can change phases, through `Forget`, but never the list.
void Contacts::Deliver() {
  for (Touch& touch : touches) {
    if (touch.phase == Phase::Ending) End(touch);
  }
  for (Touch& touch : touches) {
    if (touch.phase == Phase::Beginning) Begin(touch);
  }
}

void Contacts::Forget(const Shape& shape) {
  for (Touch& touch : touches) {
    if (touch.phase != Phase::Over && (touch.first == &shape || touch.second == &shape)) End(touch);
  }
}

void Contacts::Begin(Touch& touch) {
  // Set before anyone is told: if a handler destroys a collider, `Forget` must find the touch
  // announced and send the exit.
  touch.phase = Phase::Lasting;
  TellBoth(touch.first->Owner(), touch.second->Owner(), [&](ContactHandler& handler, Collider& other) {
    if (touch.trigger) return handler.OnTriggerEnter(other);
    handler.OnCollisionEnter({other, other.BodyObject(), touch.point, touch.id});
  });
}

void Contacts::End(Touch& touch) {
  // A touch that ends before its beginning was delivered passes in silence, and so does the end of
  // a collision, which has no event here.
  const bool wasAnnounced = std::exchange(touch.phase, Phase::Over) != Phase::Beginning;
  if (!wasAnnounced || !touch.trigger) return;
  TellBoth(touch.first->Owner(), touch.second->Owner(),
           [](ContactHandler& handler, Collider& other) { handler.OnTriggerExit(other); });
}

}  // namespace pinfall::detail
