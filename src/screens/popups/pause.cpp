/*
 * Drives the pause menu, with the look of `contentVS` as its state: the home handler reads it to
 * tell a first tap from a confirmation. Confirming resets the streak and opens the booster popup,
 * whose callbacks either play again or come back to Quit. Quit records the loss before it leaves
 * for home.
 */
#include "screens/popups/pause.h"

#include "engine/tween/tweens.h"
#include "framework/gui/gui_manager_base.h"
#include "game/analytics/mivo_analytics_helper.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/services/game_service.h"
#include "puzzle/session/game_manager.h"
#include "screens/popups/select_booster_popup.h"
#include "screens/popups/winning_streak_popup.h"

namespace pinfall {
namespace {

constexpr float kLeaveDelay = 0.5f;
constexpr float kUnfoldSeconds = 0.35f;

void Unfold(SceneObject& panel) {
  Tweens::KillAll(panel);
  // Starts with no width but full height, so the panel opens sideways.
  panel.SetLocalScale({0, 1});
  Tweens::Scale(panel, 1, kUnfoldSeconds).SetRealTime();
}

}  // namespace

bool Pause::Show(const GUIParameters& parameter) {
  if (!parameter.empty()) data = ParameterAs<Data>(parameter);
  // Every showing starts from the menu, so a confirmation left over from last time cannot let the
  // next home tap skip the warning.
  contentVS->SetState(kMenu);
  return SwitchesView::Show(parameter);
}

void Pause::OnContinueBtnlicked() {
  if (data && data->OnResume) data->OnResume();
  Hide({});
}

void Pause::OnRechallengeBtnlicked() {
  Hide({});
  Tweens::DelayedCall(*this, kLeaveDelay, [] { GameService::Instance().Rechallenge(); });
}

void Pause::OnHomeBtnlicked() {
  if (contentVS->State() == kMenu) {
    WarnOfQuitting();
  } else {
    OfferAnotherTry();
  }
}

void Pause::WarnOfQuitting() {
  const bool streakCounts = GameService::CurrentLevel() >= WinningStreakPopup::kFirstLevel;
  // A streak of 3 selects look 4; a streak of 0, or a level below the first streak level, selects
  // the plain warning at 1.
  contentVS->SetState(kConfirmQuit + (streakCounts ? WinningStreakPopup::GetWinningStreak() : 0));
  Unfold(streakCounts ? *winningStreakPanel : *confirmQuitPanel);
}

void Pause::OfferAnotherTry() {
  // Done before the offer, so the streak is lost even if the player then tries again.
  WinningStreakPopup::ResetWinningStreak();
  Gui::Show(GUIName::GUI_SelectBoosterPopupHandler,
            {SelectBoosterPopup::Data{.OnPlay = [] { GameService::Instance().PlayGame(false); },
                                      .state = SelectBoosterPopup::kTryAgain,
                                      .OnClose =
                                          [self = Handle(*this)] {
                                            // The callback belongs to another popup, so this one
                                            // may be gone by the time it runs.
                                            if (self) self->Quit();
                                          }}});
}

void Pause::Quit() {
  GameManager::UseEquippedBooster();
  const int level = GameService::CurrentLevel();
  UserDataService& player = UserDataService::Instance();
  player.CountLose();
  MivoAnalyticsHelper::LogNormalEvent(MivoAnalyticsHelper::Format(MivoEventNames::level_x_fail, level));
  player.AddQuitTrackingData(level);
  MivoAnalyticsHelper::LogLevelQuit();
  Hide({});
  Tweens::DelayedCall(*this, kLeaveDelay, [] { GameService::Instance().GoToHome(false); });
}

}  // namespace pinfall
