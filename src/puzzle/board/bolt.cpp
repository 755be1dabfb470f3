#include "puzzle/board/bolt.h"

#include "game/dev/gameplay_dev_tool.h"
#include "puzzle/board/base_gameplay.h"

namespace pinfall {
namespace {

// How a bolt without an animator shows that it is picked up.
constexpr float kSelectedTilt = 35;

}  // namespace

void Bolt::OnEnable() { BaseGameplay::OnScrewAny->Add(this, &Bolt::OnScrewAny); }

void Bolt::Start() {
  gameobjectName = Object().name;
  if (Locked) lockedIcon->SetActive(true);
  if (DrillLocked) lockedDrillIcon->SetActive(true);
  if (animator) animator->Play(ANIM_NORMAL);
  debugTouchArea.Reset(Object());
  touchCollider->SetRadius(GameplayDevTool::BoltTouchColliderSize().value_or(DEFAULT_TOUCH_COLLIDER_SIZE));
  highlightVFX->SetActive(false);
  BaseGameplay::OnBarCollision->Add(this, &Bolt::OnBarCollision);
}

// A blast can take a bolt out of the player's hand; an undo then brings it back seated.
void Bolt::OnDisable() {
  BaseGameplay::OnScrewAny->Remove(this, &Bolt::OnScrewAny);
  isSelected = false;
}

void Bolt::Select() {
  if (isSelected) return;
  ToggleSelect();
  ShowDebugTouch();
}

void Bolt::Deselect() {
  if (isSelected) ToggleSelect();
}

void Bolt::ToggleSelect() {
  isSelected = !isSelected;
  SetSelect(isSelected);
}

void Bolt::SetSelect(bool select) {
  if (animator) {
    animator->Play(select ? ANIM_UP : ANIM_DOWN);
  } else {
    Object().SetLocalAngles(select ? Object().LocalAngles() + Vec3{kSelectedTilt, 0, 0} : Vec3{});
  }
}

void Bolt::Hightlight(bool highlight) {
  if (animator) highlightVFX->SetActive(highlight);
}

void Bolt::ShowDebugTouch() { debugTouchArea.Flash(Object(), GameplayDevTool::BoltTouchColliderSize()); }

}  // namespace pinfall
