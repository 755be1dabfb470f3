/*
 * Marks an item as picked up and flies it to the place where it is used. The key and the time item
 * first let the base set the flag and switch the collider off, then give the caller's callback to
 * the delivery, which runs it on arrival and destroys the object.
 */
#include "puzzle/mechanics/collectable_item.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"

namespace pinfall {
namespace {

constexpr float kFlightTime = 0.5f;
// In front of the level's own controls, behind its popups.
constexpr int kFlightOrder = 500;

}  // namespace

void CollectableItem::Start() {
  itemCollider->SetEnabled(true);
  isCollected = false;
}

void CollectableItem::Collect(SceneObject* /*target*/, Action /*callback*/) {
  if (!std::exchange(isCollected, true)) itemCollider->SetEnabled(false);
}

void CollectableItem::Deliver(const SceneObject* target, Action callback) {
  const Action arrive = [this, callback = std::move(callback)] {
    if (callback) callback();
    Destroy(Object());
  };
  // Without a target the same ending runs at once, so the callback has finished before this call
  // returns.
  if (!target) return arrive();
  BringToFront(Object().GetOrAdd<SortingGroup>());
  Tweens::Move(Object(), target->Position(), kFlightTime).SetEase(Ease::InQuad).OnComplete(arrive);
}

void CollectableItem::BringToFront(SortingGroup& group) {
  group.sortingLayer = SortingLayer::Interface;
  group.sortingOrder = kFlightOrder;
}

void Key::Collect(SceneObject* target, Action callback) {
  // The base ignores its callback, so it gets an empty one and the real one stays whole for the
  // move below.
  CollectableItem::Collect(target, {});
  Deliver(target, std::move(callback));
}

void TimeItem::Collect(SceneObject* target, Action callback) {
  Log::Info("TimeItem.Collect");
  CollectableItem::Collect(target, {});
  Deliver(target, std::move(callback));
}

}  // namespace pinfall
