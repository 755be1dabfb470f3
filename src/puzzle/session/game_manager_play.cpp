/*
 * Runs the stage frame by frame. `Update` advances the clocks, then looks for a finished board,
 * and passes on a tap only if neither ended the stage. Time running out and the last bar coming
 * off each start their own panel routine, and `isGameFinished` keeps the two from both happening.
 */
#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"
#include "framework/gui/gui_manager_base.h"
#include "game/screens/gui_name.h"
#include "game/screens/level_screen_data.h"
#include "game/services/game_service.h"
#include "puzzle/session/game_manager.h"

namespace pinfall {
namespace {

constexpr float kLowTime = 30;
enum TimerLook { kNormal, kLow, kAdded };

}  // namespace

void GameManager::Update() {
  if (!IsRunning()) return;
  Timer();
  if (isGameFinished) return;
  GameService::CheckInternet();
  // While taps are held back the win is not looked for either, so whatever clears `Interacable`
  // must set it again or the stage cannot be won.
  if (!AcceptsTaps() || CheckIfLevelCompleted()) return;
  if (Input::PointerWentDown() && !Ui::IsPointerOverUi())
    HandleTap(Camera::ScreenToWorld(Input::PointerPosition()));
}

// While an undo settles the bars are out of the physics world, and every hole would look free.
bool GameManager::AcceptsTaps() const { return IsRunning() && Interacable && !undoRoutine.IsRunning(); }

void GameManager::Timer() {
  const float seconds = Time::Delta();
  playTime += seconds;
  targetTime -= seconds;
  if (addTimer > 0) addTimer -= seconds;
  // `timer` stops once bonus time has been granted, while `playTime` runs on.
  if (!hasUsedBonusTime) timer += seconds;

  if (targetTime <= 0) {
    StartRoutine(ShowLosePanel());
  } else {
    RefreshTimer();
  }
}

void GameManager::RefreshTimer() {
  // Fractions are cut off, so 125.9 s shows as 02:05. Minutes wrap at 60.
  const int seconds = static_cast<int>(targetTime);
  TimerText->text = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
  // `addTimer` starts at the seconds added, so the added look lasts that long and outranks the low
  // one.
  const Sprite& look = timerSprites[addTimer > 0 ? kAdded : targetTime <= kLowTime ? kLow : kNormal];
  if (timerImage->sprite != look) timerImage->sprite = look;
}

void GameManager::AddTime(float seconds) {
  addTimer = seconds;
  targetTime += seconds;
}

void GameManager::AddBonusTime(float seconds) {
  // Replaces the countdown, which has run down to zero or below, instead of adding to it.
  targetTime = seconds;
  isGameFinished = false;
  hasUsedBonusTime = true;
}

bool GameManager::HasScrewedBars() const {
  return std::ranges::any_of(bars, [](const auto& bar) { return bar && bar->screwed; });
}

bool GameManager::CheckIfLevelCompleted() {
  if (isGameFinished || HasScrewedBars()) return false;
  isGameFinished = true;
  StartRoutine(ShowWinPanel());
  Log::Info("Level Completed");
  return true;
}

void GameManager::Pause() {
  if (!IsRunning()) return;
  isPaused = true;
  DeselectCurrentBolt();
  Gui::Show(GUIName::GUI_PauseHandler, {PauseData{[manager = Handle(this)] {
              if (manager) manager->isPaused = false;
            }}});
}

}  // namespace pinfall
