/*
 * Loads a stage and sets it going. `LoadCurrentLevel` settles the index, resets the clocks, awaits
 * `BuildStage` and hands the resulting root to `StartStage`. The board comes from the level's row
 * if that yields readable XML, otherwise from what is packaged with the game. Both ways go through
 * `ReadBoard`, which answers null on failure so that the next source can be tried. Easy and hard
 * stages alternate by index, and a hard one opens with a warning that holds the game paused.
 */
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "framework/utils/tiny_downloader.h"
#include "game/config/level_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/dev/dev_tool.h"
#include "game/services/audio_controller.h"
#include "game/services/game_service.h"
#include "puzzle/session/game_manager.h"
#include "puzzle/session/stage_events.h"

namespace pinfall {
namespace {

// The part of the countdown that a VIP gets on top.
constexpr float kVipTimeBonus = 0.3f;
// The hard-stage warning has three of these: it arrives, sounds and leaves.
constexpr float kWarningBeat = 0.5f;

// Empty when it can't be had.
Task<std::string> FetchXml(LevelConfigItem row) {
  // Failures end here as an empty string, which `ReadBoard` turns into null, and so `BuildStage`
  // falls back to the packaged stage.
  try {
    if (row.levelUrl.empty()) {
      Log::Info("Load level from resource: {}", row.id);
      co_return LevelConfigAsset::ReadPackagedLevel(row.id);
    }
    // An answer that is no level, such as a hotspot's login page, must not stay in the cache.
    const auto isLevel = [](const std::string& text) {
      return !LevelConfigAsset::ReadDownloadedLevel(text).empty();
    };
    const std::string text =
        co_await TinyDownloader::DownloadText(row.levelUrl, DevTool::UseDebugLevelUrl(), isLevel);
    Log::Info("Load level from levelUrl\n: {}", row.levelUrl);
    if (!text.empty()) co_return LevelConfigAsset::ReadDownloadedLevel(text);
  } catch (const std::exception& error) {
    Log::Error("Load level error: {}", error.what());
  }
  co_return std::string();
}

}  // namespace

Task<bool> GameManager::LoadCurrentLevel() {
  int index = force2Level >= 0 ? force2Level : GameService::CurrentLevelIndex();
  // Past the last level the game goes round to the first, and the counter says so.
  if (index < 0 || index >= levelConfigAsset().LevelCount()) {
    index = 0;
    GameService::SetCurrentLevelIndex(index);
  }
  // Two stages share one displayed level: indices 6 and 7 both give 4, the first easy and the
  // second hard.
  DisplayLevel = index / 2 + 1;
  levelText->text = fmt::format("LV <size=70>{0}</size>", DisplayLevel);
  ResetClocks();
  const FirebaseConfig* remote = GameService::RemoteConfig();
  // Without a remote config the threshold is 0.
  pauseBtn->SetActive(GameService::CurrentLevel() >= (remote ? remote->show_button_pause : 0));

  Log::Info("currentLevel: {}", index);

  SceneObject* root = co_await BuildStage(index);
  if (!root) {
    Log::Error("Level object is null");
    co_return false;
  }
  StartStage(*root, index);
  co_return true;
}

void GameManager::ResetClocks() {
  // Zeroed before the VIP bonus, because `AddTime` sets `addTimer` and a later reset would wipe
  // it. With 100 s on the countdown a VIP starts at 130.
  timer = playTime = addTimer = 0;
  hasUsedBonusTime = false;
  if (UserDataService::Instance().IsVipSubscription()) AddTime(targetTime * kVipTimeBonus);
  RefreshTimer();
}

Task<SceneObject*> GameManager::BuildStage(int index) {
  SceneObject* root = nullptr;
  if (const LevelConfigItem* row = levelConfigAsset().GetLevelConfig(index))
    root = ReadBoard(co_await FetchXml(*row));
  Log::Info("Load level: {0}, useDownloadedLevel: {1}", DisplayLevel, root ? "True" : "False");
  // The packaged stage is built only when the row is missing or its XML could not be read.
  co_return root ? root : BuildPackagedStage(index);
}

// An entry without a prefab is read as XML by its name. An index with no entry falls back to the
// first entry, which must then have a prefab, or the result is null.
SceneObject* GameManager::BuildPackagedStage(int index) {
  const PackagedLevel* packaged = levelConfigAsset().GetLevel(index);
  if (packaged && !packaged->prefab) return ReadBoard(LevelConfigAsset::ReadPackagedLevel(packaged->name));
  if (!packaged) packaged = levelConfigAsset().GetLevel(0);
  return packaged && packaged->prefab ? &Instantiate(packaged->prefab) : nullptr;
}

// Fills the reader's own object, which serves for each board read from XML, and returns it. Null
// means that there was no text or that reading threw.
SceneObject* GameManager::ReadBoard(const std::string& xml) {
  if (xml.empty()) return nullptr;
  SceneObject& root = xmlLevelReader->Object();
  try {
    root.SetActive(true);
    levelObjects = xmlLevelReader->Read(xml, tutorialData);
    return &root;
  } catch (const std::exception& error) {
    Log::Error("Load level error: {}", error.what());
    // Reading may have stopped halfway. The pieces made so far must go before another source fills
    // the same object or a prefab is put beside it.
    ClearBoard();
    return nullptr;
  }
}

void GameManager::ClearBoard() {
  for (SceneObject* piece : xmlLevelReader->Object().Children()) DestroyNow(*piece);
  tutorialData.reset();
  // A strike that began on one of those bars would never end.
  mechanicsCount.clear();
  Interacable = true;
}

void GameManager::StartStage(SceneObject& root, int index) {
  level = root.GetOrAdd<Level>();
  level->Init();
  // Odd indices are hard. The bar count goes into the counter for this kind of stage and the other
  // keeps its value, since a hard win pays puzzle pieces for both.
  IsHardLevel = index % 2 == 1;
  *(IsHardLevel ? LEVEL_HARD_PUZZLE_AMOUNT : LEVEL_EZ_PUZZLE_AMOUNT) =
      static_cast<int>(root.GetAllInChildren<Bar>().size());
  StageEvents::LogStart(index);
  PrepareBoosters();

  hardLevelDisplay->SetActive(IsHardLevel);
  hardLevelAnimation->Object().SetActive(IsHardLevel);
  if (IsHardLevel) ShowHardWarning();

  if (auto* holder = root.Get<TutorialDataHolder>()) tutorialController->StartTutorial(*this, *holder);
  if (tutorialData) tutorialController->StartTutorial(*this, *tutorialData);
}

// The animation shows at once, the sound comes at 0.5 s, the hiding starts at 1 s, and at 1.5 s
// the display is switched off and the pause lifted.
void GameManager::ShowHardWarning() {
  isPaused = true;
  hardLevelAnimation->Play(kWarningShow);
  Tweens::Sequence(*this)
      .AppendInterval(kWarningBeat)
      .AppendCallback([] { AudioController::TryPlaySFX(SoundName::warning); })
      .AppendInterval(kWarningBeat)
      .AppendCallback([this] { hardLevelAnimation->Play(kWarningHide); })
      .AppendInterval(kWarningBeat)
      .AppendCallback([this] {
        hardLevelAnimation->Object().SetActive(false);
        isPaused = false;
      });
}

}  // namespace pinfall
