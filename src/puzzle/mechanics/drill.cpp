#include "puzzle/mechanics/drill.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/bolt.h"
#include "puzzle/board/physics_utils.h"

namespace pinfall {
namespace {

constexpr float kFlightTime = 1;
constexpr float kDrillingTime = 1;

bool IsBar(const Collider* collider) { return collider->Object().tag == BoardTag::kBar; }

}  // namespace

void Drill::Awake() { covers = Handles(PhysicsUtils::GetCircleCast<Bar>(Object().Position(), colliderSize)); }

// A bar that lightning is granted on leaves physics before the first step, so the trigger never sees it go.
void Drill::Update() {
  if (std::erase(covers, Handle<Bar>()) > 0) CollectIfUncovered();
}

void Drill::OnTriggerExit(Collider& other) {
  if (IsBar(&other)) CollectIfUncovered();
}

void Drill::CollectIfUncovered() {
  if (IsCollected()) return;
  const bool isCovered = IsCollidingWithBar();
  Log::Info("{}", isCovered ? "True" : "False");
  if (!isCovered) Collect(nullptr, {});
}

bool Drill::IsCollidingWithBar() const {
  std::vector<Collider*> near = Physics::OverlapCircle(Object().Position(), colliderSize);
  near.resize(std::min(near.size(), MaxColliders));
  return std::ranges::any_of(near, IsBar);
}

void Drill::Collect(SceneObject* target, Action /*callback*/) {
  if (const Handle<Bolt> bolt = Bolt::ClaimDrillLocked()) {
    PlayAnimationUnlock(&bolt->Object(), [bolt] {
      if (bolt) bolt->DrillUnlock();
    });
  }
  CollectableItem::Collect(target, {});
}

void Drill::PlayAnimationUnlock(const SceneObject* target, Action callback) {
  if (!target) return Deliver(nullptr, std::move(callback));
  BringToFront();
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
