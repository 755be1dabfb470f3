#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/page_strip.h"
#include "engine/ui/text.h"
#include "screens/rooms/flying_pieces.h"
#include "screens/rooms/room_view.h"

namespace pinfall {

// The home's strip of rooms. On its home face the player browses and plays; holding the build button turns
// it to its build face, which lasts until the pieces run out or the room is finished.
class MainContentBuild : public Component {
 public:
  static constexpr char IsHold[] = "isHold";
  static constexpr char LastSelectedRoom[] = "LastSelectedRoom";

  // In building order, at least one. Each root has the `RoomView`.
  std::vector<Template> rooms;
  Template roomRootPrefab;
  Handle<PageStrip> scrollView;
  // Lies behind the strip.
  Handle<Image> background;

  Handle<Button> btnPlay;
  Handle<Text> txtCurrentLevel;
  Handle<Button> btnHoleToBuild;
  Handle<Animator> btnHoleToBuildAnimator;
  Handle<Button> btnContinueHome;
  Handle<Text> txtPuzzleCount;
  // Shown while the player owns pieces.
  Handle<SceneObject> buildModeNoti;
  // Shown on the home face only.
  std::vector<Handle<SceneObject>> listHideUI;

  // Shown on the build face only: which room this is, and how far it has come.
  Handle<SceneObject> roomHeading;
  Handle<Text> roomTitle;
  Handle<Image> roomFill;
  // How many pieces the current model still needs. It moves into the room under construction.
  Handle<UiRect> dialog;
  Handle<Text> puzzleRemain2Unlock;

  Handle<FlyingPieces> flyingPieces;
  Handle<ParticleSystem> unlockedModelVfx;
  // One for each model of the largest room.
  std::vector<Handle<ParticleSystem>> unlockedModelVfxs;
  Handle<ParticleSystem> roomVfx;

  // Brings the strip up to date with the profile, on the home face.
  void Refresh();
  void SetHomeScreen(bool isHome);
  void OnFocusRoom(int CenteredPanel, int SelectedPanel);
  void PlayClick();
  void BackToHome();

  void BuildModeClick();
  void OnBuildButtonDown();
  void OnBuildButtonUp();
  void OnBuildOnce(RoomModelView& model);
  void OnUnlockedModel(RoomModelView& model);
  void OnCompletedAll(RoomView& room);
  void OutOfPuzzle() { SetHomeScreen(false); }
  void SaveProgress();

  // The pieces that the player owns.
  int Puzzle() const;
  // By the profile, no room is left to build.
  bool OutOfRoom() const;
  // The same by the strip.
  bool IsCompleteAllRoom() const;
  static void ShowPopupFullRoom(Action callback);

  // For developers: shows a room, counted from 1, unbuilt until the next refresh. Building it spends pieces,
  // but leaves the saved rooms alone.
  void CheatLoadRoom(int roomId);

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void GrantStartingPieces();
  int LastRoomIndex() const { return static_cast<int>(rooms.size()) - 1; }
  RoomView& CreateRoom(int index);
  void DestroyRooms();
  void OpenStrip(const RoomView& centered);
  void ShowCounts();
  Routine DelayGotoRoom(int index);
  Routine DelayCreateNewRoom(int roomId);

  void SaveCompleteResult();
  void ShowRewardPopup();
  Routine PlayVfx(Handle<RoomView> room);

  std::vector<Handle<RoomView>> initedRoom;
  // The room under construction, or the last one when all are finished.
  Handle<RoomView> roomView;
  int maxRoomIndex = -1;
  // The page that the last refresh opened on.
  int currentRoomIndex = -1;
  bool isBuildMode = false;
  // A room has just been finished, and its reward is yet to be shown.
  bool completedRoom = false;
  bool isPreview = false;
  RoutineHandle celebration;
};

}  // namespace pinfall
