/*
 * Keeps the home's calendar button in step with the player's claims while it is enabled. OnEnable
 * subscribes to ticket changes and refreshes once by hand, since no change may come for a while,
 * and OnDisable unsubscribes.
 */
#include "screens/home/daily_bonus_button.h"

#include "framework/gui/gui_manager_base.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_event_names.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/services/game_service.h"

namespace pinfall {

void DailyBonusButton::OnEnable() {
  const FirebaseConfig* remote = GameService::RemoteConfig();
  // A missing remote configuration counts as switched on. When it is off, this returns before
  // subscribing.
  if (remote && !remote->enableDailyBonus) return Object().SetActive(false);
  UserDataService& player = UserDataService::Instance();
  player.OnTicketChanged.Add(this, &DailyBonusButton::Refresh);
  Refresh(player.ShownTicket());
}

void DailyBonusButton::OnDisable() {
  // The check avoids asking for the service once it is gone, as when everything is being torn
  // down.
  if (UserDataService::IsInstanceValid()) UserDataService::Instance().OnTicketChanged.RemoveAll(this);
}

// A claim is heard of through the tickets that it pays.
void DailyBonusButton::Refresh(int /*ticket*/) {
  canClick = true;
  checkIcon->SetActive(UserDataService::Instance().Profile().dailyBonusLastClaimDay !=
                       GameService::UserPlayingDay());
}

void DailyBonusButton::OnClick() {
  if (!canClick) return;
  AnalyticService::Log(MivoEventNames::impression_home_daily_login);
  Gui::Show(GUIName::GUI_DailyLoginPopupHandler);
}

}  // namespace pinfall
