/*
 * Handles what the player is given around the rooms: a single grant of starting pieces, and
 * boosters for each finished room. OnCompletedAll pays and records the room at once, then starts
 * the celebration. The reward popup comes later, from BackToHome, and only shows what has been
 * paid. Closing it refreshes the strip and moves on to the next room.
 */
#include <array>

#include "engine/core/preferences.h"
#include "framework/gui/gui_manager_base.h"
#include "game/analytics/mivo_analytics_helper.h"
#include "game/data/counting.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/screens/home_screen_data.h"
#include "game/services/audio_controller.h"
#include "game/services/game_service.h"
#include "screens/rooms/main_content_build.h"

namespace pinfall {
namespace {

using RewardLine = BuildCompleteRewardPopupData;
constexpr std::array kRoomReward{RewardLine{BoostType::Undo, 3}, RewardLine{BoostType::Unscrew, 1}};

constexpr char kStartingPiecesKey[] = "GiveBuildReward";
struct StartingPieces {
  int fromLevel;
  int pieces;
};
// Must run from the highest level down, because the first match wins. Level 35 passes 50 and 40
// and gets 600 pieces; in rising order it would get 100.
constexpr std::array<StartingPieces, 5> kStartingPieces{
    {{50, 1100}, {40, 800}, {30, 600}, {20, 300}, {10, 100}}};

constexpr int kCelebrationRounds = 3;
constexpr float kCelebrationRoundSeconds = 1.5f;

void Grant(UserDataService& player, RewardLine reward) {
  switch (reward.type) {
    case BoostType::Undo:
      return player.SetBoosterUndo(SaturatingAdd(player.BoosterUndo(), reward.amount));
    case BoostType::Unscrew:
      return player.SetBoosterUnscrew(SaturatingAdd(player.BoosterUnscrew(), reward.amount));
    case BoostType::Replay:
      return player.SetBoosterReplay(SaturatingAdd(player.BoosterReplay(), reward.amount));
  }
}

}  // namespace

// Makes up for the levels that were won before the player first saw the rooms.
void MainContentBuild::GrantStartingPieces() {
  if (Preferences::GetInt(kStartingPiecesKey) != 0) return;
  // Set even when the level is too low for a grant, so a player first seen at level 5 gets nothing
  // on reaching level 10.
  Preferences::SetInt(kStartingPiecesKey, 1);
  const auto grant = std::ranges::find_if(
      kStartingPieces, [](StartingPieces entry) { return GameService::CurrentLevel() >= entry.fromLevel; });
  if (grant != kStartingPieces.end())
    UserDataService::Instance().SetPuzzle(SaturatingAdd(Puzzle(), grant->pieces));
  SaveProgress();
}

void MainContentBuild::OnCompletedAll(RoomView& room) {
  completedRoom = true;
  // Swaps the buttons directly, so the player can only continue once the room is finished, even
  // with pieces left.
  btnContinueHome->Object().SetActive(true);
  btnHoleToBuild->Object().SetActive(false);
  if (!isPreview) {
    MivoAnalyticsHelper::LogNormalEvent(fmt::format("build_{0}_complete", maxRoomIndex + 1));
    SaveCompleteResult();
  }
  celebration = StartRoutine(PlayVfx(room));
}

// In one write, so that a kill can neither lose the reward nor pay it twice.
void MainContentBuild::SaveCompleteResult() {
  Preferences::SaveTogether([this] {
    UserDataService& player = UserDataService::Instance();
    for (const RewardLine& line : kRoomReward) Grant(player, line);
    PlayerBuildingInfo& info = player.Profile().roomInfo;
    // Finishing room 2 stores 2, so the next refresh opens room 3, and the emptied record gives
    // that room a fresh start.
    info.unlockedRoomIndex = maxRoomIndex;
    info.currentRoom.emplace();
    // Refresh therefore opens on the room just finished, and DelayGotoRoom then moves to the new
    // one.
    Preferences::SetInt(LastSelectedRoom, info.unlockedRoomIndex);
    player.Save(true);
  });
}

Routine MainContentBuild::PlayVfx(Handle<RoomView> room) {
  // Three rounds of 1.5 seconds make 4.5 seconds, unless BackToHome or Refresh stops them sooner.
  for (int round = 0; round < kCelebrationRounds; ++round) {
    roomVfx->Play();
    for (std::size_t index = 0; index < room->models.size(); ++index) {
      ParticleSystem& stars = *unlockedModelVfxs.at(index);
      stars.Object().SetPosition(room->models[index]->completedObj->Position());
      stars.Play();
    }
    co_await Seconds(kCelebrationRoundSeconds);
  }
}

void MainContentBuild::BackToHome() {
  celebration.Stop();
  // Clearing the flag as it is read keeps a second press from showing the reward again.
  if (std::exchange(completedRoom, false)) ShowRewardPopup();
  SetHomeScreen(true);
  SaveProgress();
}

void MainContentBuild::ShowRewardPopup() {
  AudioController::TryPlaySFX(SoundName::reward_claim);
  const Action moveOn = [self = Handle(*this)] {
    // The home may be gone or disabled when the popup closes. If it is only disabled, OnEnable
    // refreshes it on its return.
    if (!self || !self->IsActiveAndEnabled()) return;
    self->Refresh();
    self->StartRoutine(self->DelayGotoRoom(self->maxRoomIndex));
  };
  Gui::Show(GUIName::GUI_BuildCompleteRewardPopupHandler,
            {std::vector(kRoomReward.begin(), kRoomReward.end()), moveOn});
}

}  // namespace pinfall
