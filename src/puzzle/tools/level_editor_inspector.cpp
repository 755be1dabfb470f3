/*
 * Lets the user pick an editor object with a press and change it through the inspector's
 * operations. `Update` sets `picked`, `LateUpdate` puts the mark on it, and each operation casts
 * it to the class it needs, which also covers an empty pick.
 */
#include "puzzle/tools/level_editor_inspector.h"

#include "engine/core/input.h"
#include "engine/ui/ui.h"

namespace pinfall {

void LevelEditorInspector::Update() {
  if (manager->currentAction != LevelEditorManager::ActionType::Edit) return;
  if (!manager->Object().IsActiveInHierarchy() || !Input::PointerWentDown() || Ui::IsPointerOverUi()) return;
  bool hit = false;
  // A press on an empty place gives null and so drops the pick. `hit` is only there because the
  // call asks for it.
  picked = manager->TopmostAt(Camera::ScreenToWorld(Input::PointerPosition()), hit);
}

void LevelEditorInspector::LateUpdate() {
  if (!pickMark) return;
  const bool shown = picked && picked->Object().IsActiveInHierarchy() &&
                     manager->currentAction == LevelEditorManager::ActionType::Edit;
  pickMark->SetActive(shown);
  if (shown) pickMark->SetPosition(picked->Object().Position());
}

void LevelEditorInspector::Turn() {
  if (auto* bar = dynamic_cast<LevelEditorBarObject*>(picked.Get()))
    bar->Object().SetAngle(bar->Object().Angle() + kTurnStep);
}

void LevelEditorInspector::Resize(float change) {
  auto* bar = dynamic_cast<LevelEditorBarObject*>(picked.Get());
  if (!bar) return;
  // The clamp holds at both ends: 9.8 lengthened by 0.5 becomes 10, and a length of 1 can't be
  // shortened.
  bar->size.x = std::clamp(bar->size.x + change, kShortest, kLongest);
  bar->OnValidate();
}

void LevelEditorInspector::ToggleLock() {
  if (auto* bolt = dynamic_cast<LevelEditorBoltObject*>(picked.Get())) {
    bolt->isLock = !bolt->isLock;
    bolt->OnValidate();
  }
}

void LevelEditorInspector::ToggleBonus() {
  if (auto* hole = dynamic_cast<LevelEditorBoardHoleObject*>(picked.Get())) {
    hole->bonusHole = !hole->bonusHole;
    hole->OnValidate();
  }
}

}  // namespace pinfall
