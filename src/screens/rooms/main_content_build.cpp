/*
 * Runs the home's strip of rooms from the saved profile. Enabling it grants any starting pieces
 * and then calls Refresh, which works out how far the player has come, creates the pages still
 * needed and opens the strip on its home face. SetHomeScreen is the one switch between the home
 * and build faces, and it reads the profile again at each call. A preview replaces the strip's
 * rooms, so Refresh clears them before it builds from the profile.
 */
#include "screens/rooms/main_content_build.h"

#include "engine/core/preferences.h"
#include "engine/core/record_json.h"
#include "engine/tween/tweens.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_event_names.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/services/game_service.h"

namespace pinfall {
namespace {

constexpr float kPlayDelay = 0.5f;

PlayerBuildingInfo& BuildingInfo() { return UserDataService::Instance().Profile().roomInfo; }

}  // namespace

void MainContentBuild::OnEnable() {
  GrantStartingPieces();
  Refresh();
}

void MainContentBuild::Start() {
  btnPlay->onClick.Add(this, &MainContentBuild::PlayClick);
  btnContinueHome->onClick.Add(this, &MainContentBuild::BackToHome);
  scrollView->onPageCentered.Add(this, &MainContentBuild::OnFocusRoom);
}

// A popup can lead to another tab in the middle of building, and that tab needs its way back.
void MainContentBuild::OnDisable() {
  if (roomView) roomView->StopBuild();
  // The widgets are hidden only on the build face, so there is nothing to bring back otherwise.
  if (!std::exchange(isBuildMode, false)) return;
  for (SceneObject& hidden : Alive(listHideUI)) hidden.SetActive(true);
}

int MainContentBuild::Puzzle() const { return UserDataService::Instance().Puzzle(); }

bool MainContentBuild::OutOfRoom() const {
  // With three rooms the last index is 2, so an unlocked index of 1 still leaves one to build. A
  // preview can be built even when the profile has no room left.
  return !isPreview && BuildingInfo().unlockedRoomIndex >= LastRoomIndex();
}

bool MainContentBuild::IsCompleteAllRoom() const {
  return maxRoomIndex == LastRoomIndex() && roomView && roomView->IsCompletedAll();
}

void MainContentBuild::Refresh() {
  if (std::exchange(isPreview, false)) DestroyRooms();
  completedRoom = false;
  celebration.Stop();

  PlayerBuildingInfo& info = BuildingInfo();
  if (!info.currentRoom) info.currentRoom.emplace();
  // Only the index says which rooms are finished and paid for.
  info.currentRoom->completed = false;
  // The unlocked index is that of the last finished room, or -1 for none. With five rooms, -1
  // opens room 0, 1 opens rooms 0 to 2, and 4 stays at room 4 because there is no next one.
  const int unlocked = std::clamp(info.unlockedRoomIndex, -1, LastRoomIndex());
  maxRoomIndex = std::min(unlocked + 1, LastRoomIndex());
  currentRoomIndex = std::clamp(Preferences::GetInt(LastSelectedRoom, maxRoomIndex), 0, maxRoomIndex);

  for (int index = 0; index <= maxRoomIndex; ++index) {
    // Rooms from an earlier refresh are kept, and a page is created only when the loop reaches one
    // past them.
    if (index == std::ssize(initedRoom)) initedRoom.emplace_back(CreateRoom(index));
    roomView = initedRoom[index];
    roomView->RoomIndex = index;
    Log::Info("Room {} -- unlocked[{}]  cur: {}", index, index <= unlocked, ToJson(*info.currentRoom).Dump());
    // Rooms up to the unlocked index count as completed whatever the saved record holds. Only the
    // room after them takes its progress from it.
    roomView->RefreshData(*this, index <= unlocked ? RoomData{.completed = true} : *info.currentRoom);
  }
  Log::Info("currentRoomIndex {}", currentRoomIndex);
  OpenStrip(*initedRoom[currentRoomIndex]);
}

RoomView& MainContentBuild::CreateRoom(int index) {
  SceneObject& page = Instantiate(roomRootPrefab, &scrollView->content->Object());
  return Instantiate(rooms.at(index), &page).Require<RoomView>();
}

void MainContentBuild::DestroyRooms() {
  // The dialog may sit inside a room, and would be destroyed with that room's page if it were not
  // taken out first.
  dialog->Object().SetParent(&Object(), Keep::Local);
  for (SceneObject* page : scrollView->content->Object().Children()) DestroyNow(*page);
  initedRoom.clear();
}

void MainContentBuild::OpenStrip(const RoomView& centered) {
  scrollView->startingPage = currentRoomIndex;
  scrollView->Setup();
  background->sprite = centered.background;
  ShowCounts();
  SetHomeScreen(true);
}

void MainContentBuild::ShowCounts() {
  txtPuzzleCount->text = std::to_string(Puzzle());
  txtCurrentLevel->text = fmt::format("LEVEL {}", GameService::CurrentLevel());
  roomTitle->text = roomView->title;
  roomFill->fillAmount = roomView->BuiltShare();
}

void MainContentBuild::SetHomeScreen(bool isHome) {
  isBuildMode = !isHome;
  Log::Info("unlockedRoomIndex room: {}", BuildingInfo().unlockedRoomIndex);
  // The build face offers either the hold button or Continue, never both: without pieces or rooms
  // left, Continue takes over.
  const bool canBuild = !OutOfRoom() && Puzzle() > 0;
  btnPlay->Object().SetActive(isHome);
  btnContinueHome->Object().SetActive(isBuildMode && !canBuild);
  btnHoleToBuild->Object().SetActive(isHome || canBuild);
  dialog->Object().SetActive(isBuildMode && !OutOfRoom());
  roomHeading->SetActive(isBuildMode);
  for (SceneObject& widget : Alive(listHideUI)) widget.SetActive(isHome);
  scrollView->draggable = isHome;
  buildModeNoti->SetActive(Puzzle() > 0);
}

void MainContentBuild::OnFocusRoom(int CenteredPanel, int /*SelectedPanel*/) {
  // A preview sits on page 0 whatever its room, so saving that page would lose the player's real
  // selection.
  if (isPreview) return;
  background->sprite = initedRoom.at(CenteredPanel)->background;
  Preferences::SetInt(LastSelectedRoom, CenteredPanel);
  Preferences::Save();
}

Routine MainContentBuild::DelayGotoRoom(int index) {
  co_await NextFrame();
  scrollView->GoToPage(index);
  OnFocusRoom(index, index);
}

void MainContentBuild::PlayClick() {
  AnalyticService::Log(MivoEventNames::impression_home_play);
  const Action play = [] {
    // The action captures nothing of this component, so it does not depend on the home still being
    // there.
    GameService& game = GameService::Instance();
    Tweens::DelayedCall(game, kPlayDelay, [&game] { game.PlayGameFromStart(); });
  };
  Gui::Show(GUIName::GUI_SelectBoosterPopupHandler, {SelectBoosterPopupData{.OnPlay = play}});
}

}  // namespace pinfall
