#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/tween/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/base_gameplay.h"
#include "puzzle/board/board_tap.h"
#include "puzzle/board/level.h"
#include "puzzle/levels/level_xml_reader.h"
#include "puzzle/session/level_views.h"
#include "puzzle/session/tutorial_controller.h"

namespace pinfall {

class LevelConfigAsset;

// Plays one stage, from loading its file to the win or the loss. Every change of stage stores the new index
// and loads the scene again, with a new controller.
class GameManager : public BaseGameplay {
 public:
  static inline Handle<GameManager> instance;

  static constexpr float DEFAULT_TOUCH_SIZE = BoardTap::DEFAULT_TOUCH_SIZE;
  // The preference that holds the last stage index sent to the play funnel.
  static constexpr char PLAY_LEVEL_FUNNEL[] = "PLAY_LEVEL_FUNNEL_V2";
  // The states of `hardLevelAnimation`.
  static constexpr char kWarningShow[] = "HardWarningShow";
  static constexpr char kWarningHide[] = "HardWarningHide";
  // The bars of the last easy and the last hard stage: a level pays a puzzle piece for each.
  static inline PerRun<int> LEVEL_EZ_PUZZLE_AMOUNT;
  static inline PerRun<int> LEVEL_HARD_PUZZLE_AMOUNT;

  // Set by the scene.
  Handle<IWinPanel> WinPanel;
  std::shared_ptr<ProgressionConfigAsset> progressionConfigAsset;
  Handle<TutorialController> tutorialController;
  Handle<LevelXmlReader> xmlLevelReader;
  Handle<Text> levelText;
  Handle<Text> TimerText;
  Handle<Image> timerImage;
  // Normal, low time, time added.
  std::array<Sprite, 3> timerSprites;
  Handle<SceneObject> hardLevelDisplay;
  Handle<Animator> hardLevelAnimation;
  Handle<IBoosterButton> retryBtn;
  Handle<IBoosterButton> undoBtn;
  Handle<IBoosterButton> unscrewBtn;
  Handle<IBoosterButton> hammerBtn;
  Handle<Image> boosterClaimIcon;
  Handle<SceneObject> boosterClaimRect;
  Handle<SceneObject> devCanvas;
  Handle<SceneObject> pauseBtn;
  Template hammerTemplate;
  Template vfxTap;
  Template vfxBarImpact;
  Template vfxPieceDrop;
  Template vfxRewardTemplate;
  // One unit across.
  Template debugTouch;
  // The seconds that are left.
  float targetTime = 0;
  // Plays that stage index instead of the stored one, unless it is negative.
  int force2Level = -1;

  // Stops the countdown and the taps. Popups and booster buttons set and clear it.
  bool isPaused = false;
  // Empty until the stage is built.
  Handle<Level> level;
  // What the level file has built.
  LevelXmlReader::LevelObjects levelObjects;
  Handle<Bolt> SelectedBolt;
  // The level number on screen.
  int DisplayLevel = 0;

  static LevelConfigAsset& levelConfigAsset();
  Camera* GameCamera() const { return _camera.Get(); }
  bool IsTutorial() const { return !tutorialController->Completed; }
  // Whether the countdown runs: the stage is loaded, not paused and not over.
  bool IsRunning() const { return !isLoading && !isPaused && !isGameFinished; }
  bool AcceptsTaps() const override;

  // True when a stage was built and started.
  Task<bool> LoadCurrentLevel();

  // Opens the pause screen.
  void Pause();
  void SetPause(bool paused) { isPaused = paused; }
  // The timer shows its "time added" look for as long as was added.
  void AddTime(float seconds) override;
  // Plays on after the time has run out, with that many seconds.
  void AddBonusTime(float seconds);
  // Refused during the tutorial.
  void DeselectCurrentBolt();
  // Takes an undo snapshot.
  void Record();
  bool HasScrewedBars() const;
  // True when it has started the win.
  bool CheckIfLevelCompleted();

  // Each uses its booster when it is free or in stock, and offers it otherwise.
  void ReplayLevelBtn();
  void HammerBooster();
  void Unscrew();
  void OnUndoBtnClicked();
  // Takes the last move back, without payment.
  void Undo();
  // Flies a booster's icon from the middle of the screen into its button. `onCompleted` may be empty.
  void ShowClaimBooster(const Sprite& icon, SceneObject& target, Action onCompleted);

  // Goes on after a win. The stage index has advanced by then; `addLevel` advances it once more.
  void NextLevelBtn(bool addLevel);
  // Pays the tickets of the milestone that this win has completed.
  void ClaimTicked();
  ProgressionDisplayData CalculateProgression(bool isHard, int currentPassLevel) const;
  // Whether an interstitial may be shown now.
  static bool CanShownIS();
  // Consumes the pre-level boosters that were selected for this level.
  static void UseEquippedBooster();
  // Gives the first bomb and the first lightning strike on the level that unlocks each.
  void BonusFirstTimeUnlockBooster() const;

  void OnBarDrop(Vec2 position) override;
  void ShowFXPieceDrop(Vec2 position) const;
  void ShowFXImpact(Vec2 position) override;
  SceneObject* TimerTarget() const override { return &timerImage->Object(); }
  void OnMusicChanged(bool isOn);

  // For developers. The jumps do nothing outside a level; `LoadLevel` takes a stage index.
  static void NextLevel();
  static void PreviousLevel();
  static void LoadLevel(int level);
  static void ClearData();
  void ForceWin();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  Routine DoDropBomb() override;

  Routine ILoad();
  void ResetClocks();
  // These answer the level's root, or null.
  Task<SceneObject*> BuildStage(int index);
  SceneObject* BuildPackagedStage(int index);
  SceneObject* ReadBoard(const std::string& xml);
  void ClearBoard();
  void StartStage(SceneObject& root, int index);
  void ShowHardWarning();

  void Timer();
  void RefreshTimer();
  void HandleTap(Vec2 point);
  void TapTurbine(Turbine& turbine);
  void TapBolt(Bolt& bolt);
  void TapHole(BoardHole& hole);
  void MoveSelectedBolt(const BoardHole& hole);

  void PrepareBoosters();
  // False when the booster must be bought.
  static bool TakeBooster(std::string_view id, int stock);
  // False, and no pause, for a booster that can't be offered.
  bool PauseForOffer(std::string_view id);
  // A callback for an offer, which resumes play and acts when the booster was taken.
  auto AfterOffer(void (GameManager::*act)());
  void BringOutHammer();
  void BeginUnscrew();
  void UndoWithSpares();

  Routine ShowWinPanel();
  // Answers with the puzzle pieces that it has granted.
  int RecordWin(bool hard, int curLevel, const ProgressionDisplayData& data);
  Routine ShowLosePanel();
  void LeaveAfterLoss(Action leave);

  Handle<Camera> _camera;
  std::optional<XmlTutorialData> tutorialData;
  std::vector<Handle<Bar>> bars;
  RoutineHandle undoRoutine;
  // Seconds played: until bonus time was taken, and in all.
  float timer = 0;
  float playTime = 0;
  // Seconds left of the "time added" look.
  float addTimer = 0;
  int tickedToClaim = 0;
  bool isLoading = true;
  bool isGameFinished = false;
  bool hasUsedBonusTime = false;
  // The next tap on a bolt removes it.
  bool unsrcew = false;
  // A way out of the finished stage has been chosen; no second one counts.
  bool isLeaving = false;
};

}  // namespace pinfall
