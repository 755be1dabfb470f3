#include "engine/tween/tweens.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/base_gameplay.h"
#include "puzzle/board/bolt.h"
#include "puzzle/board/physics_utils.h"

namespace pinfall {
namespace {

// Long enough for a bar that a move has freed to begin its turn.
constexpr float kTurnTime = 0.15f;
constexpr int kCracksToOpen = 2;
// The shards are the icon's children, and must land first.
constexpr float kShardTime = 1;

bool IsSame(Quaternion a, Quaternion b, float tolerance) {
  return std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.z - b.z), std::abs(a.w - b.w)}) <
         tolerance;
}

}  // namespace

void Bolt::FreezeLock() {
  FreezeLocked = true;
  lockedFreezeIcon->SetActive(true);
}

void Bolt::FreezeUnlock() {
  ++lockFreezeCount;
  freezeSFX->Play();
  lockedFreeze1->SetActive(false);
  lockedFreeze2->SetActive(lockFreezeCount < kCracksToOpen);
  if (lockFreezeCount < kCracksToOpen) return;
  FreezeLocked = false;
  Tweens::DelayedCall(*this, kShardTime, [this] { lockedFreezeIcon->SetActive(false); });
}

// A bar that has cracked the ice cracks it again only after it has knocked against a bolt.
Routine Bolt::CheckBarRotate() {
  const auto bars = Handles(PhysicsUtils::GetCircleCast<Bar>(lockedFreezeIcon->Position(), kGripRadius));
  if (bars.empty()) co_return;
  co_await Seconds(kTurnTime);

  for (Bar& bar : Alive(bars)) {
    const auto known = barConnectRotation.find(bar.Object().name);
    if (known == barConnectRotation.end()) continue;
    Quaternion& seen = known->second;
    if (IsSame(seen, RotationOf(bar.Object()), tolerance) || seen == BaseGameplay::specialRotation) continue;
    FreezeUnlock();
    seen = BaseGameplay::specialRotation;
    if (FreezeLocked) bar.IsUpdateNewRotation = true;
  }
}

void Bolt::OnBarCollision(const std::string& barName, Quaternion rotation) {
  const auto known = barConnectRotation.find(barName);
  if (known != barConnectRotation.end()) known->second = rotation;
}

void Bolt::AddNewBarConnectRotation(const std::string& barName, Quaternion rotation) {
  barConnectRotation.try_emplace(barName, rotation);
}

}  // namespace pinfall
