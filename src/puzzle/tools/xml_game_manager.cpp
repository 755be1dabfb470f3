/*
 * Plays one level file, chosen by the name typed in. LoadLevel clears the board, reads the file,
 * starts the Level and collects the bars; from then on Update turns presses into taps until none
 * of those bars is screwed any more. isGameFinished gates all of this: Clear sets it and only a
 * successful load resets it, so in between taps, undo and recording do nothing.
 */
#include "puzzle/tools/xml_game_manager.h"

#include "engine/core/files.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "puzzle/mechanics/bomb_drop.h"

namespace pinfall {
namespace {

// In the working folder.
constexpr char kLevelFolder[] = "_levels/";
constexpr char kCompletedBanner[] =
    "=========================\n======LEVEL COMPLETED====\n=========================";

}  // namespace

void XmlGameManager::Start() {
  loadLevel->onClick.Add(this, &XmlGameManager::LoadLevel);
  clearLevel->onClick.Add(this, &XmlGameManager::Clear);
  undoBtn->onClick.Add(this, &XmlGameManager::Undo);
  ipFileName->Focus();
}

void XmlGameManager::LoadLevel() {
  // Clearing comes before reading, so a failed load leaves the old level gone, only the new
  // message in the log and the game still marked as finished.
  Clear();
  const std::optional<std::string> text = Files::Read(kLevelFolder + ipFileName->Value());
  if (!text) return OnLog("Cannot find file: " + ipFileName->Value());
  try {
    std::optional<XmlTutorialData> unused;
    levelLoader->Read(*text, unused);
  } catch (const std::exception& error) {
    return OnLog(error.what());
  }
  level = levelLoader->Object().GetOrAdd<Level>();
  level->Init();
  bars = Handles(Scenes::FindAll<Bar>());
  // Reset last, once the bars are collected. With an empty list the completion check finds no
  // screwed bar and would report the level as completed at once.
  isGameFinished = false;
}

void XmlGameManager::Clear() {
  isGameFinished = true;
  txtLog->text.clear();
  // The loop below relies on immediate destruction: a child that lingered until the end of the
  // frame would keep the count above zero.
  SceneObject& root = levelLoader->Object();
  while (root.ChildCount() > 0) DestroyNow(root.Child(root.ChildCount() - 1));

  // What was under way on the old board will never end, and must not block the next one.
  StopAllRoutines();
  // The search covers the scene, so it also finds bombs that are not children of the loader.
  for (const BombDrop* bomb : Scenes::FindAll<BombDrop>()) DestroyNow(bomb->Object());
  mechanicsCount.clear();
  Interacable = true;
}

void XmlGameManager::Record() {
  if (!isGameFinished && level) level->Record();
}

void XmlGameManager::Undo() {
  if (!isGameFinished && level) level->Undo();
}

void XmlGameManager::OnLog(const std::string& text) { txtLog->text += text + "\n"; }

void XmlGameManager::OnMechanicEnd(Mechanic mechanic) {
  BaseGameplay::OnMechanicEnd(mechanic);
  // Asked after the base class has handled the end, so with several mechanics under way only the
  // one that leaves nothing to wait for is logged.
  if (!WaitforMechanic()) OnLog(fmt::format("Mechanic {} Done", EnumName(mechanic)));
}

void XmlGameManager::Update() {
  // Completion is checked before input, so a level can also finish while Interacable is false.
  if (CheckIfLevelCompleted() || !Interacable) return;
  if (Input::PointerWentDown() && !Ui::IsPointerOverUi())
    HandleTap(BoardTap::At(Camera::ScreenToWorld(Input::PointerPosition())));
}

bool XmlGameManager::CheckIfLevelCompleted() {
  if (isGameFinished) return true;
  // A destroyed bar leaves an empty handle and counts as gone. With one bar destroyed, one loose
  // and one still screwed, the last alone keeps the level going.
  if (std::ranges::any_of(bars, [](const auto& bar) { return bar && bar->screwed; })) return false;
  isGameFinished = true;
  Log::Info("level complete");
  OnLog(kCompletedBanner);
  return true;
}

void XmlGameManager::HandleTap(const BoardTap& tap) {
  // A blast may have taken the bolt since it was picked up.
  if (SelectedBolt && !SelectedBolt->IsSelected()) SelectedBolt = nullptr;
  // One tap can touch several things, and the first match wins: turbine, then bolt, then hole. A
  // tap on a hole or on nothing ends with the bolt deselected.
  if (tap.turbine) return tap.turbine->ToggleActive();
  if (tap.bolt) return TapBolt(*tap.bolt);
  if (tap.hole) TapHole(*tap.hole);
  DeselectCurrentBolt();
}

void XmlGameManager::TapBolt(Bolt& bolt) {
  if (bolt.IsLocked()) return;
  // Has to be read before the deselection empties the handle. It makes a second tap on the same
  // bolt put it down instead of picking it up again.
  const bool wasSelected = SelectedBolt == &bolt;
  DeselectCurrentBolt();
  if (wasSelected) return;
  bolt.Select();
  SelectedBolt = bolt;
}

void XmlGameManager::TapHole(BoardHole& hole) {
  hole.ShowDebugTouch();
  const bool isBlocked = hole.CheckIfCollidingWithBars();
  // A reward hole uses up the tap by turning normal, even when bars block it. The caller then
  // drops the selection, so the bolt must be picked again before it can go in.
  if (hole.Reward) return hole.SetNormalType();
  if (isBlocked || hole.Locked || !SelectedBolt) return;
  // The state is recorded before the bolt moves, so that Undo returns to the board as it was
  // before this move.
  Record();
  SelectedBolt->Screw(hole);
  NotifyScrew(SelectedBolt->Object().name);
}

void XmlGameManager::DeselectCurrentBolt() {
  if (SelectedBolt) SelectedBolt->Deselect();
  SelectedBolt = nullptr;
}

}  // namespace pinfall
