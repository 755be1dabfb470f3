/*
 * Turns a tap on the board into an action. `HandleTap` finds what lies under the point and passes
 * it to the turbine, bolt or hole handler, in that order of preference; a tap on nothing drops the
 * selection. `SelectedBolt` links one tap to the next: a bolt tap sets it and a hole tap uses it
 * up. During a tutorial each handler first asks the controller whether this is the expected step.
 */
#include "engine/core/log.h"
#include "game/dev/gameplay_dev_tool.h"
#include "game/services/audio_controller.h"
#include "game/services/game_service.h"
#include "puzzle/session/game_manager.h"

namespace pinfall {

void GameManager::HandleTap(Vec2 point) {
  ObjectPool::Spawn(vfxTap, point);
  if (GameplayDevTool::DebugTouch())
    ObjectPool::Spawn(debugTouch, point).SetLocalScale(2 * GameplayDevTool::TouchSize().value_or(1));

  // A blast may have taken the bolt since it was picked up.
  if (SelectedBolt && !SelectedBolt->Object().IsActive()) SelectedBolt = nullptr;
  if (tutorialController->IsDeadEnd()) tutorialController->Complete();

  const BoardTap tap = BoardTap::At(point);
  if (tap.turbine) return TapTurbine(*tap.turbine);
  if (tap.bolt) return TapBolt(*tap.bolt);
  if (tap.hole) return TapHole(*tap.hole);
  DeselectCurrentBolt();
}

void GameManager::TapTurbine(Turbine& turbine) {
  if (!tutorialController->ValidSelect(turbine)) return Log::Warning("skip click");
  turbine.ToggleActive();
}

void GameManager::TapBolt(Bolt& bolt) {
  if (IsTutorial()) {
    if (tutorialController->SelectedBolt()) return Log::Warning("SelectedBolt waiting select hole");
    if (!tutorialController->ValidSelect(bolt)) return Log::Warning("Select difference bolt => skip click");
  }
  GameService::DoHaptic();
  // A locked bolt leaves a pending `unsrcew` unspent, so it goes to the next bolt that can be
  // taken.
  if (bolt.IsLocked()) return;

  if (unsrcew) {
    AudioController::TryPlaySFX(SoundName::unscrew);
    ShowFXImpact(bolt.Object().Position());
    Destroy(bolt.Object());
    unsrcew = false;
    return level->HightlightZarov(false);
  }

  // Tapping the selected bolt puts it back. Tapping another lowers the first and selects the
  // second, without the sound.
  const bool wasSelected = SelectedBolt == &bolt;
  if (!SelectedBolt || wasSelected) AudioController::TryPlaySFX(SoundName::select_bolt);
  if (SelectedBolt) SelectedBolt->Deselect();
  SelectedBolt = wasSelected ? nullptr : &bolt;
  if (!SelectedBolt) return;
  bolt.Select();
  if (IsTutorial()) tutorialController->SelectBolt();
}

void GameManager::TapHole(BoardHole& hole) {
  if (IsTutorial()) {
    if (!tutorialController->SelectedBolt()) return Log::Warning("not select bolt yet");
    if (!tutorialController->ValidSelect(hole)) return Log::Warning("Select difference hole => skip click");
    tutorialController->Complete();
  }
  GameService::DoHaptic();
  hole.ShowDebugTouch();

  const bool isBlocked = hole.CheckIfCollidingWithBars();
  // A reward answers first, even when a bar covers the hole.
  if (hole.Reward) {
    hole.RewardHole();
  } else if (isBlocked) {
    AudioController::TryPlaySFX(SoundName::stuck);
  } else if (!hole.Locked && SelectedBolt) {
    MoveSelectedBolt(hole);
  }
  // After a move the selection is already null, so this lowers a bolt whose hole was blocked,
  // locked or a reward.
  DeselectCurrentBolt();
}

void GameManager::MoveSelectedBolt(const BoardHole& hole) {
  // Recorded before the bolt moves, so that the undo step holds its old place.
  Record();
  SelectedBolt->Screw(hole, [] { AudioController::TryPlaySFX(SoundName::place_bolt); });
  NotifyScrew(SelectedBolt->Object().name);
  SelectedBolt = nullptr;
}

void GameManager::DeselectCurrentBolt() {
  // The tutorial expects its chosen bolt to stay selected until the hole is tapped.
  if (IsTutorial()) return Log::Warning("Donot DeselectCurrentBolt tutorial");
  if (SelectedBolt) SelectedBolt->Deselect();
  SelectedBolt = nullptr;
}

void GameManager::Record() {
  if (isGameFinished || !level) return;
  level->Record();
  undoBtn->Refresh();
}

}  // namespace pinfall
