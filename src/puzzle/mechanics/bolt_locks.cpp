/*
 * Keeps a bolt's locks: key, drill, a countdown of moves, and the bomb that is hung on it. Each
 * lock has its own flag or count and `IsLocked` asks them all, so opening one doesn't free a bolt
 * that another still holds. `Claim` reserves a locked bolt, and `Unlock` and `DrillUnlock` drop
 * the lock together with its reservation. `OnScrewAny` moves the countdown on and starts the ice
 * check.
 */
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "puzzle/board/bolt.h"
#include "puzzle/mechanics/bomb_mechanic.h"
#include "puzzle/mechanics/mechanics_layout.h"

namespace pinfall {
namespace {

constexpr Color kDrillFlash{1, 0, 0, 1};
constexpr float kDrillFlashTime = 0.25f;
constexpr float kCounterPunch = 0.3f;
constexpr float kCounterPunchTime = 0.25f;

}  // namespace

bool Bolt::IsLocked() const {
  return Locked || DrillLocked || FreezeLocked || lockActionCount > 0 || LockByOthers;
}

// A bolt stays locked until its key arrives, so two keys in flight would both be spent on the first one.
Bolt* Bolt::Claim(bool Bolt::* isLocked, bool Bolt::* isClaimed) {
  std::vector<Bolt*> locked = Scenes::FindAll<Bolt>();
  std::erase_if(locked, std::not_fn(isLocked));
  if (locked.empty()) return nullptr;
  // False sorts before true, so an unclaimed bolt wins. With two locked bolts, the first two
  // claims get one each, and a third gets the first bolt again.
  Bolt* chosen = *std::ranges::min_element(locked, {}, isClaimed);
  chosen->*isClaimed = true;
  return chosen;
}

void Bolt::Lock() {
  Locked = true;
  lockedIcon->SetActive(true);
}

void Bolt::Unlock() {
  Locked = awaitsKey = false;
  lockedIcon->SetActive(false);
}

void Bolt::DrillLock() {
  DrillLocked = true;
  lockedDrillIcon->SetActive(true);
}

void Bolt::DrillUnlock() {
  DrillLocked = awaitsDrill = false;
  auto* clamp = lockedDrillIcon ? lockedDrillIcon->GetInChildren<SpriteRenderer>() : nullptr;
  if (!clamp) return;
  const TweenSequence flashes = Tweens::Sequence(*clamp);
  // Four tints of 0.25 seconds keep the icon up for one second, though the bolt is already
  // unlocked.
  for (const Color color : {kDrillFlash, kWhite, kDrillFlash, kWhite})
    flashes.Append(Tweens::Tint(*clamp, color, kDrillFlashTime));
  flashes.OnComplete([icon = lockedDrillIcon] { icon->SetActive(false); });
}

void Bolt::CreateBomb(int count, int effectSize) {
  Bomb = Instantiate(BombTemplate(), &Object()).Require<BombMechanic>();
  Bomb->Init(*this, count, effectSize);
}

void Bolt::SetLockActionCount(int count) {
  // The old count is needed here, so it is replaced only afterwards. The burst plays on the step
  // from 1 to 0, not when a bolt starts with 0.
  if (lockActionCount > 0 && count == 0) {
    explosionFx->Object().SetActive(true);
    explosionFx->Play();
    Log::Info("do destroy lock vfx");
  }
  lockActionCount = count;
  txtLockedActionCount->text = std::to_string(count);
  lockedActionRoot->SetActive(count > 0);
  if (count > 0) handleLockAction = true;
}

void Bolt::OnScrewAny(const std::string& screwName) {
  if (handleLockAction) {
    SetLockActionCount(lockActionCount - 1);
    // Finishes a punch that is still running, or the next one would start from a scale that is
    // off.
    Tweens::CompleteAll(*lockedActionRoot);
    Tweens::PunchScale(*lockedActionRoot, {kCounterPunch, kCounterPunch}, kCounterPunchTime);
  }
  // The bolt's own move doesn't test its ice.
  if (FreezeLocked && screwName != gameobjectName) StartRoutine(CheckBarRotate());
}

}  // namespace pinfall
