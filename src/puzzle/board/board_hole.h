#pragma once

#include "engine/physics/collider.h"
#include "puzzle/board/debug_touch.h"
#include "puzzle/board/level_object.h"

namespace pinfall {

// A place on the board that a bolt can be screwed into. It takes no part in undo.
class BoardHole : public ILevelObject {
 public:
  // A bar this close blocks the hole,
  static constexpr float OVERLAP_CHECK_SIZE = 0.14f;
  // unless one of its cut-outs is closer than this.
  static constexpr float OVERLAP_CHECK_DISTANCE = 0.05f;
  static constexpr float DEFAULT_TOUCH_COLLIDER_SIZE = DebugTouch::kRadius;

  // Each may be empty.
  Handle<SceneObject> lockedIcon;
  Handle<SceneObject> rewardIcon;
  Handle<CircleCollider> touchCollider;
  Handle<SceneObject> highlightEffect;

  // Closed until a key opens it.
  bool Locked = false;
  // Closed until the player takes the unlock-hole booster.
  bool Reward = false;

  // Whether a bar covers it. Logs the answer.
  bool CheckIfCollidingWithBars() const;

  void RefreshRewardView();
  void Lock() { SetLocked(true); }
  void Unlock() { SetLocked(false); }
  void SetRewardType();
  void SetNormalType();
  // Offers the booster, and becomes a normal hole when it is taken.
  void RewardHole();
  void ShowDebugTouch();

 private:
  void Start() override;
  void SetLocked(bool locked);

  DebugTouch debugTouchArea;
};

}  // namespace pinfall
