/*
 * Decides which popup greets the player on the home. `CheckShowQueuePopup` runs the checks in
 * order of priority; each one either shows its popup and returns true, which ends the queue, or
 * returns false and lets the next one try. The paid offers share one clock,
 * `run->lastTimeShowIAPPopup`: `ShowOffer` stamps it and `IsOfferTooSoon` reads it, so an offer
 * that bypassed `ShowOffer` would not hold back the next.
 */
#include "engine/core/culture.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/services/analytic_service.h"
#include "framework/utils/random_helper.h"
#include "game/analytics/mivo_event_names.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/screens/home_screen_data.h"
#include "game/services/game_service.h"
#include "screens/home/main_menu.h"
#include "screens/popups/welcome_back_reward.h"

namespace pinfall {
namespace {

constexpr float kQueueDelay = 0.2f;
constexpr double kVipPromoteInterval = 5 * 60;
constexpr char kVipClaimDayKey[] = "VIP_ClaimRewardDay";

// The built-in values while there is no remote record.
const FirebaseConfig& Switches() {
  // Static, because the function returns a reference to it.
  static const FirebaseConfig defaults;
  const FirebaseConfig* remote = GameService::RemoteConfig();
  return remote ? *remote : defaults;
}

}  // namespace

Routine MainMenu::CheckShowQueuePopup() {
  co_await Seconds(kQueueDelay);
  if (CheckAndShowWeeklyProgression()) co_return;
  // Awaited to its end, so the weekly bar and its rewards are finished before another popup can
  // open.
  co_await CheckWeeklyProgresion();
  if (CheckWelcomeBackReward() || CheckDailyBonusPopup() || CheckVipSubscriptionPopup()) co_return;

  // The flag reads false on the first pass that gets this far, and the exchange then sets it. That
  // pass tries the packs before the VIP promotion; later passes try them the other way round.
  if (!std::exchange(run->FirstEnter, true)) {
    if (!CheckAndShowStarterPack()) CheckVipPromote();
  } else if (!CheckVipPromote()) {
    CheckAndShowStarterPack();
  }
}

bool MainMenu::CheckWelcomeBackReward() {
  const LocalTime now = Calendar::LocalNow();
  // Read before the new time is written below. Without a readable date there is nothing to compare
  // with, and no gift is set.
  const auto lastLogin =
      Culture::Invariant().ParseDate(Preferences::GetString(WelcomeBackReward::LAST_LOGIN_TIME));
  // The gift is a stored key of its own, because the login time is overwritten next. It stays due
  // on later visits until the key is removed.
  if (lastLogin && now - *lastLogin >= std::chrono::days(WelcomeBackReward::WelcomeBackDaysThreshold))
    Preferences::SetInt(WelcomeBackReward::WELCOME_BACK_GIFT, 1);
  Preferences::SetString(WelcomeBackReward::LAST_LOGIN_TIME, Culture::Invariant().Format(now));
  Preferences::Save();

  if (!Preferences::HasKey(WelcomeBackReward::WELCOME_BACK_GIFT)) return false;
  // The queue has ended by the time this popup closes, so the callback takes over its next step,
  // the daily bonus.
  Gui::Show(GUIName::GUI_WelcomeBackRewardHandler, {WelcomeBackData{[] {
              // The gift is also closed by leaving the home.
              if (Gui::IsShowed(GUIName::GUI_MainMenuHandler)) CheckDailyBonusPopup();
            }}});
  return true;
}

bool MainMenu::CheckDailyBonusPopup() {
  if (!Switches().enableDailyBonus) return false;
  // Showing the popup records nothing here, so it can come back on the same day until the claim is
  // saved.
  if (UserDataService::Instance().Profile().dailyBonusLastClaimDay == GameService::UserPlayingDay())
    return false;
  Gui::Show(GUIName::GUI_DailyLoginPopupHandler);
  return true;
}

bool MainMenu::CheckVipSubscriptionPopup() {
  if (IsOfferTooSoon()) return false;
  UserDataService& player = UserDataService::Instance();
  if (player.IsVipSubscription()) {
    const int today = GameService::UserPlayingDay();
    // Subscribers see the popup once per playing day. The default of -1 stands for never shown.
    if (Preferences::GetInt(kVipClaimDayKey, -1) == today) return false;
    Preferences::SetInt(kVipClaimDayKey, today);
    ShowOffer(GUIName::GUI_VipSubscriptionPopupHandler, {VipContentType::DailyBonus});
    return true;
  }

  // A reference into the profile, so that setting the flag below changes what `Save` writes. The
  // flag makes the expiry notice appear once per pass.
  std::optional<VipSubscriptionData>& pass = player.Profile().vipSubscriptionData;
  if (!player.WasActiveVip() || !pass || pass->wasNotifyExpire) return false;
  Log::Info("show expried");
  pass->wasNotifyExpire = true;
  player.Save(true);
  ShowOffer(GUIName::GUI_VipSubscriptionPopupHandler, {VipContentType::VipExpired});
  return true;
}

// Takes turns between the starter pack and the remove-ads pack. If the first call shows one, the
// second can show just the other, and the third clears both flags and draws from both again. A
// pack the player already owns is left out, and with no candidate left the method returns false.
bool MainMenu::CheckAndShowStarterPack() {
  if (IsOfferTooSoon()) return false;
  if (run->ShowedStarterPack && run->ShowedRemoveAdPack)
    run->ShowedStarterPack = run->ShowedRemoveAdPack = false;

  UserDataService& player = UserDataService::Instance();
  std::vector<int> offers;
  if (!run->ShowedStarterPack && !player.IsBoughtStarterPack())
    offers.push_back(GUIName::GUI_StarterPackPopupHandler);
  if (!run->ShowedRemoveAdPack && !player.IsRemovedAds())
    offers.push_back(GUIName::GUI_RemoveAdsPopupHandler);
  if (offers.empty()) return false;

  const int offer = RandomHelper::Choice(offers);
  if (offer == GUIName::GUI_RemoveAdsPopupHandler) {
    run->ShowedRemoveAdPack = true;
    AnalyticService::Log(MivoEventNames::impression_popup_removeads);
  } else {
    run->ShowedStarterPack = true;
    AnalyticService::Log(MivoEventNames::impression_popup_starter_pack);
  }
  ShowOffer(offer);
  return true;
}

bool MainMenu::CheckVipPromote() {
  if (IsOfferTooSoon() || !Switches().enableVipPromoteHome) return false;
  if (UserDataService::Instance().IsVipSubscription()) return false;
  // The promotion has its own interval of 5 * 60 = 300 on top of the one shared by the offers. The
  // time is stamped only when the popup is really shown, so a refused check does not prolong the
  // wait.
  if (Time::RealNow() - run->lastTimeshowVip <= kVipPromoteInterval) return false;
  run->lastTimeshowVip = Time::RealNow();
  ShowOffer(GUIName::GUI_VipSubPromotePopupHandler);
  return true;
}

int MainMenu::ShowIAPPopupAtHomeInterval() {
  const FirebaseConfig* remote = GameService::RemoteConfig();
  // At least 1, so a remote value of 0 or below cannot switch the gap off.
  return remote ? std::max(remote->showIAPPopupAtHomeInterval, 1) : 1;
}

bool MainMenu::IsOfferTooSoon() {
  // With an interval of 30, an offer shown at time 100 blocks others until 130, when the
  // difference is no longer smaller.
  return Time::RealNow() - run->lastTimeShowIAPPopup < ShowIAPPopupAtHomeInterval();
}

void MainMenu::ShowOffer(int screen, const GUIParameters& parameter) {
  run->lastTimeShowIAPPopup = Time::RealNow();
  Gui::Show(screen, parameter);
}

}  // namespace pinfall
