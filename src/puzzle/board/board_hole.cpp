/*
 * Keeps a hole's icons in step with its locked and reward states, and tells whether a bar covers
 * it. `Start` applies the states set beforehand; later changes should go through the methods,
 * because writing the fields directly leaves the icons as they were.
 */
#include "puzzle/board/board_hole.h"

#include "engine/core/log.h"
#include "game/dev/gameplay_dev_tool.h"
#include "game/services/game_service.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/physics_utils.h"

namespace pinfall {

void BoardHole::Start() {
  SetLocked(Locked);
  RefreshRewardView();
  debugTouchArea.Reset(Object());
  if (touchCollider)
    touchCollider->SetRadius(GameplayDevTool::HoleTouchColliderSize().value_or(DEFAULT_TOUCH_COLLIDER_SIZE));
}

bool BoardHole::CheckIfCollidingWithBars() const {
  const Vec2 center = Object().Position();
  // Each bar in reach needs its own cut-out here. If one bar has a cut-out 0.03 away and another's
  // nearest is 0.06 away, the second blocks the hole.
  const bool isBlocked = std::ranges::any_of(
      PhysicsUtils::GetCircleCast<Bar>(center, OVERLAP_CHECK_SIZE),
      [center](const Bar* bar) { return !bar->HoleNear(center, OVERLAP_CHECK_DISTANCE); });
  Log::Info("hole.checkIfCollidingWithBars() --> {}", isBlocked ? "True" : "False");
  return isBlocked;
}

void BoardHole::RefreshRewardView() {
  if (rewardIcon) rewardIcon->SetActive(Reward);
  if (highlightEffect) highlightEffect->SetActive(Reward);
}

void BoardHole::SetLocked(bool locked) {
  Locked = locked;
  if (lockedIcon) lockedIcon->SetActive(locked);
}

void BoardHole::SetRewardType() {
  Reward = true;
  RefreshRewardView();
}

void BoardHole::SetNormalType() {
  Reward = false;
  RefreshRewardView();
}

void BoardHole::RewardHole() {
  // Holds a handle instead of `this`, as the hole may be gone when the answer comes.
  GameService::ShowUnlockHoleBooster([hole = Handle(this)](bool taken, const BoosterConfig&) {
    if (taken && hole) hole->SetNormalType();
  });
}

void BoardHole::ShowDebugTouch() { debugTouchArea.Flash(Object(), GameplayDevTool::HoleTouchColliderSize()); }

}  // namespace pinfall
