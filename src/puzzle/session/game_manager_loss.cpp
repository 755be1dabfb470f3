/*
 * Handles a countdown that has run out: it marks the stage finished, logs it, and after a short
 * delay offers more time, a retry or giving up. More time puts the manager back into play. The
 * other two go through `LeaveAfterLoss`, which accepts one departure and carries it out after a
 * second.
 */
#include <utility>

#include "engine/tween/tweens.h"
#include "framework/gui/gui_manager_base.h"
#include "game/analytics/mivo_event_names.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/screens/level_screen_data.h"
#include "game/services/audio_controller.h"
#include "game/services/game_service.h"
#include "puzzle/session/game_manager.h"
#include "puzzle/session/stage_events.h"

namespace pinfall {
namespace {

constexpr float kPopupDelay = 0.8f;
constexpr float kBonusTime = 60;
constexpr float kLeaveDelay = 1;

void Retry() { GameService::Instance().PlayGame(false); }

void GiveUp() {
  GameService::Instance().GoToHome(false);
  GameManager::UseEquippedBooster();
  UserDataService::Instance().CountLose();
  StageEvents::LogForLevel(MivoEventNames::level_x_fail);
}

}  // namespace

Routine GameManager::ShowLosePanel() {
  isGameFinished = true;
  AudioController::TryPlaySFX(SoundName::timeup);
  StageEvents::LogTimeUp(timer);
  co_await Seconds(kPopupDelay);

  // The popup may outlive the manager, so its callbacks hold a handle and test it first.
  const Handle<GameManager> manager = this;
  TimeUpData data;
  data.OnAddTime = [manager] {
    if (manager && !manager->isLeaving) manager->AddBonusTime(kBonusTime);
  };
  data.OnRetry = [manager] {
    if (manager) manager->LeaveAfterLoss(Retry);
  };
  data.OnSkip = [manager] {
    if (manager) manager->LeaveAfterLoss(GiveUp);
  };
  Gui::Show(GUIName::GUI_TimeUpHandler, {data});
}

void GameManager::LeaveAfterLoss(Action leave) {
  // `isLeaving` stays set, so a second choice during the delay is dropped, and so is a late offer
  // of time.
  if (!std::exchange(isLeaving, true)) Tweens::DelayedCall(*this, kLeaveDelay, std::move(leave));
}

}  // namespace pinfall
