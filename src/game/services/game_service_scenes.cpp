/*
 * Moves the game between its scenes and guards play with the no-internet popup. Going home first
 * pays out waiting tickets, and starting a level over first moves the stage index back; then the
 * screens give way to the loading screen where needed, and ILoadScene runs as a routine of the
 * service. The check before a level and the one during play share one popup and one
 * internetCheckTime.
 */
#include "engine/core/application.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/gui/gui_manager_base.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/screens/system_screen_data.h"
#include "game/services/game_service.h"

namespace pinfall {
namespace {

constexpr float kPlayAfterBoostersDelay = 0.5f;
constexpr float kRechallengeDelay = 0.5f;
constexpr double kInternetCheckInterval = 15;

PerRun<double> internetCheckTime;

void ShowOnlyLoading() {
  Gui::CloseAll();
  Gui::Show(GUIName::GUI_LoadingHandler);
}

}  // namespace

void GameService::GoToHome(bool fromStart) {
  UserDataService& profile = UserDataService::Instance();
  profile.Profile().isNewUser = false;
  // Together, or a kill between the two saves would lose the tickets.
  Preferences::SaveTogether([&profile] {
    // With 30 tickets unclaimed, 30 go to the balance and the unclaimed count drops to 0, so the
    // next visit home adds nothing.
    if (const int unclaimed = profile.UnClaimedTicket(); unclaimed > 0) {
      profile.SetUnClaimedTicket(0);
      profile.AddTicket(unclaimed);
    }
    profile.Save(true);
  });
  if (!fromStart) ShowOnlyLoading();
  StartRoutine(ILoadScene(std::string(kHomeScene), LoadMode::Single, 0));
}

void GameService::PlayGame(bool fromStart) {
  if (!fromStart) ShowOnlyLoading();
  StartRoutine(ILoadScene(std::string(kGameScene), LoadMode::Single, 0));
}

void GameService::PlayGameFromStart() {
  if (CheckAndShowInternetPopup()) return;
  MoveBackToFirstStage();
  PlayGame(false);
}

void GameService::PlayGameWithBooster() {
  const Action play = [self = Handle<GameService>(this)] {
    // The popup may still be open when the service is gone, so the handle is checked at the moment
    // the player chooses to play.
    if (self) Tweens::DelayedCall(*self, kPlayAfterBoostersDelay, [self] { self->PlayGameFromStart(); });
  };
  Gui::Show(GUIName::GUI_SelectBoosterPopupHandler, {SelectBoosterPopupData{.OnPlay = play}});
}

void GameService::Rechallenge() {
  MoveBackToFirstStage();
  ShowOnlyLoading();
  StartRoutine(ILoadScene(std::string(kGameScene), LoadMode::Single, kRechallengeDelay));
}

void GameService::MoveBackToFirstStage() {
  const int index = CurrentLevelIndex();
  // An even index is a first stage already. In a long enough table index 7, the second stage of
  // level 4, becomes 6, which is still level 4.
  SetCurrentLevelIndex(index % 2 == 0 ? index : std::max(0, std::min(index - 1, 2 * MaxLevel() - 1)));
}

// The name is taken by value because the routine runs on after its caller has returned.
Routine GameService::ILoadScene(std::string name, LoadMode mode, float delay) {
  if (delay > 0) co_await Seconds(delay);
  const auto load = Scenes::Load(name, mode);
  co_await Until([&load] { return load->isDone; });
}

void GameService::TestShowWelcomePopup() { Gui::Show(GUIName::GUI_WelcomeBackRewardHandler); }

bool GameService::IsOffline() { return !Application::IsOnline(); }

void GameService::CheckInternet() {
  // With the last look at 100 seconds, a call at 115 returns and one at 115.1 looks again. Showing
  // the popup also counts as a look.
  if (!IsInstanceValid() || Time::RealNow() - *internetCheckTime <= kInternetCheckInterval) return;
  *internetCheckTime = Time::RealNow();
  CheckAndShowInternetPopup();
}

bool GameService::CheckAndShowInternetPopup() {
  const FirebaseConfig* config = RemoteConfig();
  if (!config || !config->no_internet_popup_enable || !IsOffline() || !GUIManagerBase::instance())
    return false;
  // A popup that is already open still blocks, but is not shown a second time.
  if (Gui::IsShowed(GUIName::GUI_NoInternetConnectionPopupHandler)) return true;

  Gui::Show(GUIName::GUI_NoInternetConnectionPopupHandler,
            {NoInternetConnectionPopupData{.title = "No Internet Connection",
                                           .message = "Please check your internet connection and try again.",
                                           .require = true}});
  *internetCheckTime = Time::RealNow();
  return true;
}

}  // namespace pinfall
