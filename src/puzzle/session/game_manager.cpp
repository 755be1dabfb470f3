/*
 * Brings a stage up and serves its music, its effects and the developers' jumps. `Awake` publishes
 * the instance and starts the loading routine; until that succeeds `isLoading` stays true, which
 * holds the countdown. The jumps only choose an index within the level list and start the game
 * again through the game service.
 */
#include "puzzle/session/game_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/scene/scenes.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/services/ads_service.h"
#include "game/config/level_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/dev/dev_tool.h"
#include "game/screens/gui_name.h"
#include "game/screens/system_screen_data.h"
#include "game/services/audio_controller.h"
#include "game/services/game_service.h"

namespace pinfall {
namespace {

constexpr float kRevealDelay = 0.1f;
// A bar that leaves above this height has flown off the top.
constexpr float kTopExit = 10;
constexpr float kDropEffectHeight = 13;

void ShowLoadError() {
  Gui::Show(GUIName::GUI_MessagePopupHandler,
            {MessagePopupData{.title = "Error",
                              .description = "Cannot load level\nPlease try again.",
                              .OnClose = [] { GameService::Instance().GoToHome(false); }}});
}

void JumpTo(int index) {
  GameService::SetCurrentLevelIndex(index);
  GameService::Instance().PlayGame(false);
}

// An index, not a count: 50 levels give 49. An empty list would give -1, which is raised to 0
// because `std::clamp` needs an upper bound that is not below the lower one.
int LastStage() { return std::max(GameManager::levelConfigAsset().LevelCount() - 1, 0); }

}  // namespace

LevelConfigAsset& GameManager::levelConfigAsset() { return *GameService::Instance().levelConfigAsset; }

void GameManager::Awake() {
  BaseGameplay::Awake();
  devCanvas->SetActive(DevTool::ShowGameplayDevTool());
  WinPanel->Object().SetActive(false);
  instance = this;
  // Indices start at 0, so every second stage is hard, beginning with index 1.
  IsHardLevel = GameService::CurrentLevelIndex() % 2 == 1;
  UserDataService::Instance().OnMusicChanged.Add(this, &GameManager::OnMusicChanged);
  StartRoutine(ILoad());
}

void GameManager::Start() {
  _camera = Camera::Main();
  AudioController::Instance().PlayBgMusic(SoundName::ingame_music);
  AdsService::Instance().ShowBanner("");
}

Routine GameManager::ILoad() {
  bool isLoaded = false;
  try {
    isLoaded = co_await LoadCurrentLevel();
  } catch (const std::exception& error) {
    // An exception leaves `isLoaded` false and so ends like an ordinary failure. A handler can't
    // contain `co_await`, so the waiting and the message come after it.
    Log::Error("Load level error: {}", error.what());
  }
  co_await RealSeconds(kRevealDelay);

  // Also after a failure: the loading screen would cover the message.
  Gui::Hide(GUIName::GUI_LoadingHandler);
  // Leaves `isLoading` set, so the countdown does not run behind the message.
  if (!isLoaded) co_return ShowLoadError();
  // Collected only now, because the bars exist only once the stage is built.
  bars = Handles(Scenes::FindAll<Bar>());
  isLoading = false;
  boosterClaimRect->SetActive(false);
}

void GameManager::OnMusicChanged(bool isOn) {
  AudioController& audio = AudioController::Instance();
  isOn ? audio.ForcePlayBgMusic(SoundName::ingame_music) : audio.ForceStopBgMusic();
}

void GameManager::OnBarDrop(Vec2 position) {
  BaseGameplay::OnBarDrop(position);
  ShowFXPieceDrop(position);
}

void GameManager::ShowFXPieceDrop(Vec2 position) const {
  // A bar leaving at height 12 puts the effect at 13 with an angle of -90; one leaving at -9 puts
  // it at -13 with an angle of 90. An exit at exactly 10 still counts as the bottom.
  const float side = position.y > kTopExit ? 1 : -1;
  ObjectPool::Spawn(vfxPieceDrop, {position.x, side * kDropEffectHeight}, -90 * side);
  AudioController::TryPlaySFX(SoundName::piece_drop);
}

void GameManager::ShowFXImpact(Vec2 position) { ObjectPool::Spawn(vfxBarImpact, position); }

void GameManager::NextLevel() {
  const int index = GameService::CurrentLevelIndex();
  // Wraps around: with 50 stages, index 49 is followed by 0.
  if (instance) JumpTo(index < LastStage() ? index + 1 : 0);
}

void GameManager::PreviousLevel() {
  const int index = GameService::CurrentLevelIndex();
  // Wraps the other way, from index 0 to the last stage.
  if (instance) JumpTo(index > 0 ? index - 1 : LastStage());
}

void GameManager::LoadLevel(int level) {
  if (instance) JumpTo(std::clamp(level, 0, LastStage()));
}

void GameManager::ClearData() {
  // Clears all preferences, not just those of the levels. The running stage is not loaded again.
  Preferences::DeleteAll();
  Preferences::Save();
}

}  // namespace pinfall
