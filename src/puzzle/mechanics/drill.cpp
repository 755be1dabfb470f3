/*
 * Waits until no bar covers the drill, then flies it to a drill-locked bolt. The bars above it are
 * noted on waking; a bar that leaves the trigger or ceases to exist prompts a new check. Once that
 * finds nothing, the drill claims a bolt, moves its tip there, unlocks it, plays the drilling and
 * is destroyed.
 */
#include "puzzle/mechanics/drill.h"

#include <ranges>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/bolt.h"

namespace pinfall {
namespace {

constexpr float kFlightTime = 1;
constexpr float kDrillingTime = 1;

bool IsBar(const Collider* collider) { return collider->Object().tag == BoardTag::kBar; }
bool IsStruck(const Handle<Bar>& bar) { return bar && bar->IsStruck(); }

}  // namespace

// A bar that waits for lightning is out of physics, which neither the trigger nor a query sees.
void Drill::Awake() {
  for (Bar* bar : Scenes::FindAll<Bar>()) {
    if (bar->Reaches(Object().Position(), colliderSize)) covers.emplace_back(bar);
  }
}

void Drill::Update() {
  // A handle that has become empty stands for a bar that is gone. Erasing it makes each loss
  // prompt one check instead of one every frame.
  if (std::erase(covers, Handle<Bar>()) > 0) CollectIfUncovered();
}

void Drill::OnTriggerExit(Collider& other) {
  if (IsBar(&other)) CollectIfUncovered();
}

void Drill::CollectIfUncovered() {
  if (IsCollected()) return;
  const bool isCovered = IsCollidingWithBar() || std::ranges::any_of(covers, IsStruck);
  Log::Info("{}", isCovered ? "True" : "False");
  if (!isCovered) Collect(nullptr, {});
}

bool Drill::IsCollidingWithBar() const {
  const std::vector<Collider*> near = Physics::OverlapCircle(Object().Position(), colliderSize);
  // The copy stops at the size of the array, and only the part filled this time is searched, since
  // older pointers may remain behind it.
  const auto filled = std::ranges::copy(near | std::views::take(MaxColliders), colliders.begin()).out;
  return std::any_of(colliders.begin(), filled, IsBar);
}

void Drill::Collect(SceneObject* target, Action /*callback*/) {
  if (const Handle<Bolt> bolt = Bolt::ClaimDrillLocked()) {
    PlayAnimationUnlock(&bolt->Object(), [bolt] {
      // The flight takes a second, so the bolt is looked up again on arrival.
      if (bolt) bolt->DrillUnlock();
    });
  }
  CollectableItem::Collect(target, {});
}

void Drill::PlayAnimationUnlock(const SceneObject* target, Action callback) {
  if (!target) return Deliver(nullptr, std::move(callback));
  BringToFront(*sortingGroup);
  // Moves the root so that the tip, not the root, lands on the target. With the root at (2, 1),
  // the tip at (1.35, 1.24) and the bolt at (0, 3), the root goes to (0.65, 2.76).
  const Vec2 tipOnTarget = Object().Position() - animPos->Position() + target->Position();
  Tweens::Move(Object(), tipOnTarget, kFlightTime).SetEase(Ease::InQuad).OnComplete([this, callback] {
    animator->SetBool(kDrillingFlag, true);
    if (callback) callback();
    Tweens::DelayedCall(*this, kDrillingTime, [this] {
      animator->SetBool(kDrillingFlag, false);
      Destroy(Object());
    });
  });
}

}  // namespace pinfall
