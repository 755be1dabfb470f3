/*
 * Plays the home's three ticket gifts as a player would: the daily calendar, the welcome back gift
 * and the shop's free ticket. A test sets the profile and the stored preferences first, then
 * arrives, clicks and waits. What was paid is then compared in up to three places: the running
 * profile, the counter on screen and the preferences file. Quit, StayAway and Restart between
 * visits show that a claim outlives the process and isn't paid again.
 */
#include "engine/core/calendar.h"
#include "engine/core/culture.h"
#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "game/config/welcome_back_config_asset.h"
#include "journeys/home/home_test.h"
#include "platform/local/local_mediation.h"
#include "platform/platform.h"
#include "screens/popups/daily_login_popup.h"
#include "screens/popups/welcome_back_reward.h"
#include "screens/shop/free_ticket_controller.h"

namespace pinfall {
namespace {

using namespace std::chrono_literals;

constexpr int kTicketsAtFirst = 100;

class RewardsTest : public HomeTest {
 protected:
  RewardsTest() { profile.ticket = kTicketsAtFirst; }

  // What a kill at this moment would leave.
  int TicketsOnDisk() const {
    // The user data is a JSON text held as a string inside the preferences' own JSON, so it takes
    // two parses. The file has to exist by now, because the result of the read is dereferenced
    // unchecked.
    const Json preferences = Json::Parse(*Files::Read(options.dataFolder / "preferences.json"));
    return Json::Parse(preferences[UserDataService::USER_DATA_PREF].AsString())["ticket"].AsInt();
  }
  // The ticket counter waits for the flight; the profile and the disk do not.
  void ExpectPaidAndLanding(int tickets) {
    EXPECT_EQ(Player().Ticket(), tickets);
    EXPECT_EQ(TicketsOnDisk(), tickets);
    // The comparison is strict, so this has to be called while the tickets are still in flight;
    // after the landing it fails.
    EXPECT_LT(Player().ShownTicket(), tickets);
  }
  void ExpectLanded(int tickets) {
    Await("the tickets' landing", [&] { return Player().ShownTicket() == tickets; }, 5);
    EXPECT_TRUE(Shows(std::to_string(tickets)));
  }

  static LocalMediation& Ads() { return Platform::Get<MediationNetwork, LocalMediation>(); }
};

TEST_F(RewardsTest, EightDailyVisitsWalkTheCalendarRoundAndNoQuitLosesAClaim) {
  profile.dailyBonusLastClaimDay = -1;
  Arrive();
  int tickets = kTicketsAtFirst;
  for (int visit = 0; visit < 8; ++visit) {
    AwaitScreen("DailyLoginPopup");
    const int day = Player().Profile().DailyBonusCurrentDay();
    // Visits count from 0 and days from 1: visit 0 expects day 1, and visit kDays expects day 1
    // again.
    EXPECT_EQ(day, visit % DailyLoginPopup::kDays + 1);
    Click("Claim");
    game->Step();
    tickets += DailyLoginPopup::GetTicketAmount(day);
    ExpectPaidAndLanding(tickets);
    EXPECT_FALSE(CanClick("Claim"));
    // Even visits wait for the landing and odd ones quit in mid-flight. Both must come back with
    // the same total after the restart.
    if (visit % 2 == 0) ExpectLanded(tickets);

    Quit();
    StayAway(24h);
    Restart();
    EXPECT_EQ(Player().Ticket(), tickets);
  }
}

TEST_F(RewardsTest, TheCalendarsAdPaysTheDayAndOneMoreAndThenCloses) {
  profile.dailyBonusLastClaimDay = -1;
  Arrive();
  AwaitScreen("DailyLoginPopup");
  // The ad button is only of use once the ads have started, hence the wait before the press.
  game->Wait(kAdsStartSeconds);
  Click("ClaimBonus");
  game->Wait(kWatchSeconds);
  Click("Close");
  Await("the claim", [] { return Player().Ticket() > kTicketsAtFirst; }, 1);
  // The day pays one ticket and the ad one more: 100 + 1 + 1 = 102.
  ExpectPaidAndLanding(kTicketsAtFirst + 2);
  Await("the calendar's end", [] { return !IsOpen("DailyLoginPopup"); }, 5);
  EXPECT_EQ(Player().ShownTicket(), kTicketsAtFirst + 2);

  // Without StayAway the restart falls on the same day. The two seconds give the calendar time to
  // open, so that its absence means something.
  Quit();
  Restart();
  game->Wait(2);
  EXPECT_FALSE(IsOpen("DailyLoginPopup"));
  EXPECT_EQ(Player().Ticket(), kTicketsAtFirst + 2);
}

TEST_F(RewardsTest, TheWelcomeBackGiftWaitsUntilClaimedAndIsPaidOnceHoweverOftenItIsPressed) {
  // The last login has to be stored before Arrive, in local time and in the invariant culture's
  // format, whatever the machine's own culture is.
  StorePreference("LAST_LOGIN_TIME", Culture::Invariant().Format(Calendar::ToLocal(*options.now - 15 * 24h)));
  Arrive();
  AwaitScreen("WelcomeBackReward");
  // Left unclaimed, it waits for the next visit however soon that is.
  Quit();
  Restart();
  AwaitScreen("WelcomeBackReward");
  game->Wait(1);
  int gift = 0;
  // The expected gift is summed from the config, so a changed reward list needs no change here. A
  // sum of zero stops the test, because a gift paid once would then look like one never paid.
  for (const auto& reward : WelcomeBackConfigAsset::Load()->rewardList)
    if (reward.name == WelcomeBackConfigAsset::TICKET) gift += reward.quantity;
  ASSERT_GT(gift, 0);

  // Two fingers on the button in one frame.
  Click("Close");
  // The second press calls the handler itself and so goes past the button. Paying once has to be
  // ensured by the claim, not by a disabled button.
  Scenes::Find<WelcomeBackReward>()->OnClaim();
  game->Step();
  ExpectPaidAndLanding(kTicketsAtFirst + gift);

  Quit();
  Restart();
  EXPECT_EQ(Player().Ticket(), kTicketsAtFirst + gift);
  game->Wait(2);
  EXPECT_FALSE(IsOpen("WelcomeBackReward"));
}

TEST_F(RewardsTest, FreeTicketsNeedAWatchedAdAnHourApartTwiceADayAndSurviveACutFlight) {
  Arrive();
  game->Wait(kAdsStartSeconds);
  Click("Shop");
  Click("FreeTicket");
  // Closed without waiting kWatchSeconds, the ad counts as unwatched and pays nothing.
  Click("Close");
  game->Wait(1);
  EXPECT_EQ(Player().Ticket(), kTicketsAtFirst);
  ASSERT_TRUE(CanClick("FreeTicket")) << "an ad closed early frees the button";

  Click("FreeTicket");
  game->Wait(kWatchSeconds);
  Click("Close");
  Await("the claim", [] { return Player().Ticket() > kTicketsAtFirst; }, 1);
  ExpectPaidAndLanding(kTicketsAtFirst + 1);
  Click("Home");
  // Leaving the shop cuts the flight short, and the counter must then show the full total at once.
  EXPECT_EQ(Player().ShownTicket(), kTicketsAtFirst + 1);
  Click("Shop");
  EXPECT_FALSE(CanClick("FreeTicket"));
  // Only the first digits are compared, so every wait from 59:50 to 59:59 passes and the seconds
  // spent on the way here don't matter.
  EXPECT_TRUE(Shows("59:5"));

  // The hour is over, and the day's second ticket ends the offer until tomorrow.
  Quit();
  StayAway(1h);
  Restart();
  game->Wait(kAdsStartSeconds);
  Click("Shop");
  Click("FreeTicket");
  game->Wait(kWatchSeconds);
  Click("Close");
  game->Wait(2);
  EXPECT_EQ(Player().Ticket(), kTicketsAtFirst + 2);
  EXPECT_FALSE(CanClick("FreeTicket") || Shows("FREE TICKET"));

  Quit();
  StayAway(24h);
  Restart();
  game->Wait(kAdsStartSeconds);
  Click("Close");
  // The failing ad leaves nothing to close. The total stays at the 102 of the two earlier claims.
  Ads().behaviour = Behaviour::Fail;
  Click("Shop");
  Click("FreeTicket");
  game->Wait(1);
  EXPECT_EQ(Player().Ticket(), kTicketsAtFirst + 2);
  EXPECT_TRUE(CanClick("FreeTicket")) << "a failed ad frees the button";
}

TEST_F(RewardsTest, TheWaitLeftAfterAClaimCountsOnlyTheWholeSecondsSinceIt) {
  Arrive();
  // Early in a second, so that the shop opens before the next one.
  Await("a second's start", [] { return Calendar::LocalNow().time_since_epoch() % 1s < 300ms; });
  // One claim ten minutes ago leaves 60 - 10 = 50 minutes. The text is compared exactly, so a
  // second passing before the shop opens would show 49:59; starting within the first 300 ms of a
  // second leaves at least 700 ms for it.
  Preferences::SetInt(FreeTicketController::CLAIM_FREE_TICKET_AMOUT, 1);
  Preferences::SetString(FreeTicketController::CLAIM_FREE_TICKET_TIME,
                         Culture::Invariant().Format(Calendar::LocalNow() - 10min));
  Click("Shop");
  EXPECT_TRUE(Shows("50:00"));
}

TEST_F(RewardsTest, AnUnreadableClaimTimeCountsAsNoClaim) {
  // The count is at the day's limit, so the button can be free only if the count is dropped along
  // with the unreadable time.
  StorePreference(FreeTicketController::CLAIM_FREE_TICKET_AMOUT, FreeTicketController::maxClaimsPerDay);
  StorePreference(FreeTicketController::CLAIM_FREE_TICKET_TIME, "13/45/20x6 25:61");
  Arrive();
  Click("Shop");
  game->Wait(0.5);
  EXPECT_TRUE(CanClick("FreeTicket"));
}

}  // namespace
}  // namespace pinfall
