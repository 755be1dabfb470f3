/*
 * Turns holding the build button into spent pieces and a growing room. Pressing it enters the
 * build face if needed and starts the room's Build, which is handed three callbacks: one for each
 * piece, one for a finished model and one for the finished room. Releasing it stops the build. The
 * preview for developers goes through the same path, but without writing to the saved room.
 */
#include "framework/gui/gui_manager_base.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_event_names.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/screens/system_screen_data.h"
#include "game/services/audio_controller.h"
#include "screens/rooms/main_content_build.h"

namespace pinfall {
namespace {

constexpr float kPreviewDelay = 0.5f;

}  // namespace

void MainContentBuild::BuildModeClick() {
  StartRoutine(DelayGotoRoom(maxRoomIndex));
  SetHomeScreen(false);
}

void MainContentBuild::OnBuildButtonDown() {
  AnalyticService::Log(MivoEventNames::impression_home_build);
  // Set before the early returns, so the button reacts even when nothing can be built; releasing
  // it clears the flag in each case.
  btnHoleToBuildAnimator->SetBool(IsHold, true);
  if (Puzzle() <= 0 || !roomView) return;
  if (IsCompleteAllRoom()) return ShowPopupFullRoom({});

  if (!isBuildMode) BuildModeClick();
  AudioController::TryPlaySFX(SoundName::button_hold);
  roomView->Build(std::bind_front(&MainContentBuild::OnBuildOnce, this),
                  std::bind_front(&MainContentBuild::OnUnlockedModel, this),
                  std::bind_front(&MainContentBuild::OnCompletedAll, this));
}

void MainContentBuild::OnBuildButtonUp() {
  if (roomView) roomView->StopBuild();
  btnHoleToBuildAnimator->SetBool(IsHold, false);
}

// The piece leaves the purse and enters the room in one change of the profile.
void MainContentBuild::OnBuildOnce(RoomModelView& model) {
  UserDataService& player = UserDataService::Instance();
  if (!isPreview) player.Profile().roomInfo.currentRoom = roomView->Data();
  player.SetPuzzle(Puzzle() - 1);
  ShowCounts();
  flyingPieces->DoPuzzleVfx(model.Object());
  // The last piece brings up Continue and saves at once. Earlier pieces ask for no save here; that
  // waits for a finished model or the way home.
  if (Puzzle() > 0) return;
  OutOfPuzzle();
  SaveProgress();
}

void MainContentBuild::OnUnlockedModel(RoomModelView& model) {
  unlockedModelVfx->Object().SetPosition(model.completedObj->Position());
  unlockedModelVfx->Play();
  SaveProgress();
}

void MainContentBuild::SaveProgress() { UserDataService::Instance().Save(false); }

void MainContentBuild::ShowPopupFullRoom(Action callback) {
  Gui::Show(
      GUIName::GUI_MessagePopupHandler,
      {MessagePopupData{"MORE SOON!",
                        "YOU'RE ALL CAUGHT UP\nFOR NOW!\nSTAY TUNED FOR MORE AMAZING ROOMS\nCOMING SOON!",
                        std::move(callback)}});
}

void MainContentBuild::CheatLoadRoom(int roomId) {
  if (!IsActiveAndEnabled() || roomId < 1 || roomId > std::ssize(rooms)) return;
  // A celebration or a pending page change must not go on working with rooms that are about to be
  // destroyed.
  StopAllRoutines();
  isPreview = true;
  DestroyRooms();
  StartRoutine(DelayCreateNewRoom(roomId));
}

Routine MainContentBuild::DelayCreateNewRoom(int roomId) {
  co_await Seconds(kPreviewDelay);
  currentRoomIndex = 0;
  // Room ids count from 1, so id 3 is rooms[2]. The room is not put into initedRoom, which stays
  // empty until Refresh fills it.
  roomView = CreateRoom(roomId - 1);
  roomView->RefreshData(*this, {});
  OpenStrip(*roomView);
}

}  // namespace pinfall
