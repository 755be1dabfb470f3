/*
 * Runs the login calendar: Refresh derives the buttons and day cards from the profile, and each
 * claim writes the profile first and then refreshes. Tickets are granted through a flight whose
 * end callback decides when the popup may close. Watching the ad also claims the day's tickets if
 * they are still waiting, and then closes the popup.
 */
#include "screens/popups/daily_login_popup.h"

#include <fmt/format.h>

#include "engine/core/preferences.h"
#include "framework/services/ads_service.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_event_names.h"
#include "game/data/user_data_service.h"
#include "game/services/game_service.h"
#include "screens/home/ticket_flight.h"

namespace pinfall {
namespace {

constexpr int kBonusTickets = 1;
constexpr float kHideAfterBonus = 0.7f;

UserData& Profile() { return UserDataService::Instance().Profile(); }

}  // namespace

void DailyBonusItem::Init(int day, int reward, int curDay, int lastClaimDay) {
  txtDay->text = fmt::format("DAY {0}", day);
  txtRewardAmount->text = fmt::format("x{}", reward);
  const bool isToday = day == curDay;
  // Indexes `backgroundSprites`. Today keeps look 1 even after its claim; the tick and the missing
  // shine tell the difference.
  const std::size_t look = isToday ? 1 : day > curDay ? 0 : 2;
  if (look < backgroundSprites.size()) backgroundImage->sprite = backgroundSprites[look];

  // Past days count as claimed by position alone; today needs a claim made on the current playing
  // day.
  const bool claimed = day < curDay || (isToday && lastClaimDay == GameService::UserPlayingDay());
  checkTicket->SetActive(claimed);
  shine->SetActive(isToday && !claimed);

  const Color coming = day == DailyLoginPopup::kDays ? Day7 : Day16;
  const Color color = isToday ? CurrentDayColor : claimed ? ClaimedColor : coming;
  txtDay->color = color;
  Log::Info("Day {0} #{1:02x}{2:02x}{3:02x} {4}  curDay{5}", day, std::lround(color.r * 255),
            std::lround(color.g * 255), std::lround(color.b * 255), claimed, curDay);
}

void DailyLoginPopup::Start() {
  claim->onClick.Add(this, &DailyLoginPopup::OnClaim);
  claimBonus->onClick.Add(this, &DailyLoginPopup::OnClaimBonus);
}

bool DailyLoginPopup::Show(const GUIParameters& parameter) {
  canClose = true;
  isLeaving = false;
  Refresh();
  return GUIBase::Show(parameter);
}

void DailyLoginPopup::Refresh() {
  UserData& profile = Profile();
  claimClick = profile.dailyBonusLastClaimDay == GameService::UserPlayingDay();
  claimBonusClick = profile.dailyBonusLastClaimBonusDay == GameService::UserPlayingDay();
  claim->interactable = !claimClick;
  claimBonus->interactable = !claimBonusClick;

  // Until tomorrow, the day that was just claimed stays today's.
  int shown = profile.DailyBonusCurrentDay();
  // ClaimToday has already moved the counter on, so this steps back: 4 shows as 3, and 1 wraps
  // back to 7.
  if (claimClick) shown = shown == 1 ? kDays : shown - 1;
  for (int day = 1; day <= std::ssize(items); ++day)
    items[day - 1]->Init(day, GetTicketAmount(day), shown, profile.dailyBonusLastClaimDay);
}

void DailyLoginPopup::OnClaim() {
  if (claimClick) return;
  ClaimToday();
  AnalyticService::Log(MivoEventNames::claim_login_bonus);
}

void DailyLoginPopup::ClaimToday() {
  canClose = false;
  UserData& profile = Profile();
  const int day = profile.DailyBonusCurrentDay();
  // `day` keeps the old number, because the card and the amount below belong to the day being
  // claimed.
  profile.SetDailyBonusCurrentDay(day + 1);
  profile.dailyBonusLastClaimDay = GameService::UserPlayingDay();
  TicketFlight::Grant(items.at(day - 1)->Object(), GetTicketAmount(day), [this] { canClose = !isLeaving; });
  Refresh();
}

void DailyLoginPopup::OnClaimBonus() {
  if (claimBonusClick) return;
  // The popup may be gone when the ad ends, so the handle is tested before use.
  const Action onWatched = [self = Handle(*this)] {
    if (self) self->OnBonusWatched();
  };
  AdsService::Instance().ShowRewardVideo(onWatched, {}, {}, {}, "dailybonus", "Home_Screen");
}

void DailyLoginPopup::OnBonusWatched() {
  // Checked again because the check before the ad may be out of date by now.
  if (claimBonusClick) return;
  canClose = false;
  // Set before ClaimToday, whose flight would otherwise unlock closing while the bonus is still on
  // its way.
  isLeaving = true;
  AnalyticService::Log(MivoEventNames::ad_rewarded_login_bonus);
  Preferences::SaveTogether([this] {
    Profile().dailyBonusLastClaimBonusDay = GameService::UserPlayingDay();
    // An unclaimed day 7 thus yields 2 tickets here and 1 from the bonus, 3 in all.
    if (!claimClick) ClaimToday();
    TicketFlight::Grant(claimBonus->Object(), kBonusTickets, [this] { StartRoutine(IHideSoon()); });
  });
  Refresh();
}

Routine DailyLoginPopup::IHideSoon() {
  co_await Seconds(kHideAfterBonus);
  Hide({});
}

void DailyLoginPopup::OnCloseBtnClicked() {
  if (canClose) Hide({});
}

}  // namespace pinfall
