/*
 * Checks which popup the home screen brings up by itself, in what order and how often. The tests
 * prepare the profile, the last login time and the remote switches, arrive, and then ask for the
 * next popup again and again, closing each one before the next can come. Time is part of the
 * input: some waits pass within a run, others move the clock while the game is closed. An expected
 * empty name means that nothing may appear.
 */
#include "engine/core/culture.h"
#include "engine/core/preferences.h"
#include "framework/gui/gui_manager_base.h"
#include "game/progression/weekly_progression_service.h"
#include "game/screens/gui_name.h"
#include "journeys/home/home_test.h"
#include "screens/shop/vip_subscription_popup.h"

namespace pinfall {
namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::UnorderedElementsAre;

class PopupQueueTest : public HomeTest {
 protected:
  // Counted back from the test's own clock and written as local time in the invariant culture. It
  // has to be stored before Arrive.
  void LastSeen(std::chrono::hours ago) {
    StorePreference("LAST_LOGIN_TIME", Culture::Invariant().Format(Calendar::ToLocal(*options.now - ago)));
  }

  // Empty when none comes.
  std::string NextPopup() {
    // The main menu is itself an open screen, so a popup makes it two. Running out of the six
    // seconds is no failure: the caller gets an empty name. The extra second would let a second
    // popup show itself.
    RunUntil([] { return OpenScreens().size() > 1; }, 6);
    game->Wait(1);
    const std::vector<std::string> screens = OpenScreens();
    EXPECT_LE(screens.size(), 2u) << "one popup at a time";
    return screens.size() > 1 ? screens.back() : "";
  }
  // The time passes before the visit, so it counts towards the distance between offers.
  std::string NextVisitsPopup(double secondsAway = 0) {
    game->Wait(secondsAway);
    Revisit();
    return NextPopup();
  }
  void Dismiss(int screen) {
    Gui::Hide(screen);
    game->Wait(0.4);
  }
};

TEST_F(PopupQueueTest, ANewWeekComesAloneThenRewardsTheGiftAndTheCalendar) {
  // HomeTest sets 0 so that no daily bonus is due; -1 makes one due.
  profile.dailyBonusLastClaimDay = -1;
  LastSeen(14 * 24h);
  Arrive(15);
  EXPECT_EQ(NextPopup(), "WeeklyEventInfoPopup");
  Dismiss(GUIName::GUI_WeeklyEventInfoPopupHandler);
  // The gift and the calendar are due as well, but hold back for this whole visit.
  EXPECT_EQ(NextPopup(), "");

  // The second has no icon.
  WeeklyProgressionService& weekly = WeeklyProgressionService::Instance();
  // Put straight into the saved data, as if collected earlier. Each reward gets a popup of its own
  // before the gift's turn comes.
  weekly.GetProgressionSavedData()->collectedRewards = {{{"ticket", "ticket"}, 1, false, 2},
                                                        {{"mystery", "box"}, 2, false, 1}};
  Revisit();
  for (int reward = 0; reward < 2; ++reward) {
    ASSERT_EQ(NextPopup(), "CollectRewardPopup");
    Click("CLAIM");
    Await("the popup's end", [] { return !IsOpen("CollectRewardPopup"); });
  }
  EXPECT_FALSE(weekly.HasReward());

  EXPECT_EQ(NextPopup(), "WelcomeBackReward");
  Dismiss(GUIName::GUI_WelcomeBackRewardHandler);
  EXPECT_EQ(NextPopup(), "DailyLoginPopup");
  Dismiss(GUIName::GUI_DailyLoginPopupHandler);
  EXPECT_EQ(NextPopup(), "");
}

TEST_F(PopupQueueTest, AnHourShortOfTwoWeeksBringsNoGift) {
  // 335 hours, one short of the 336 that bring the gift in the test above.
  LastSeen(14 * 24h - 1h);
  Arrive();
  EXPECT_EQ(NextPopup(), "");
}

TEST_F(PopupQueueTest, OffersTakeTurnsAndKeepTheirDistance) {
  Arrive();
  // The first arrival brings no offer. A minute later one comes, a visit right after it stays
  // empty, and another minute brings the other one.
  EXPECT_EQ(NextPopup(), "");
  const std::string first = NextVisitsPopup(60);
  EXPECT_EQ(NextVisitsPopup(), "");
  EXPECT_THAT((std::array{first, NextVisitsPopup(60)}),
              UnorderedElementsAre("StarterPackPopup", "RemoveAdsPopup"));

  // With the starter pack bought, one offer is left and may come twice in a row.
  Player().SetBoughtStarterPack(true);
  EXPECT_EQ(NextVisitsPopup(60), "RemoveAdsPopup");
}

TEST_F(PopupQueueTest, TheVipPromotionYieldsOnTheFirstVisitAndRestsForFiveMinutes) {
  SetRemoteConfig(R"({"enableVipPromoteHome": true, "showIAPPopupAtHomeInterval": 1})");
  Arrive();
  EXPECT_THAT(NextPopup(), AnyOf("StarterPackPopup", "RemoveAdsPopup"));
  EXPECT_EQ(NextVisitsPopup(), "VipSubscriptionPromotePopup");
  // After 280 seconds the promotion still rests and an ordinary offer takes the turn; 20 more
  // complete the 300, and it is back.
  EXPECT_THAT(NextVisitsPopup(280), AnyOf("StarterPackPopup", "RemoveAdsPopup"));
  EXPECT_EQ(NextVisitsPopup(20), "VipSubscriptionPromotePopup");
}

TEST_F(PopupQueueTest, WithoutARemoteRecordTheBuiltInSwitchesApply) {
  Arrive();
  EXPECT_EQ(NextPopup(), "");
  // The daily popup must come even though no remote record is left to switch it on.
  GameService::Instance().FirebaseRemoteConfig.reset();
  Player().Profile().dailyBonusLastClaimDay = -1;
  EXPECT_EQ(NextVisitsPopup(), "DailyLoginPopup");
}

TEST_F(PopupQueueTest, AVipIsPaidOnceADayAndToldOnceOfTheEnd) {
  // The daily bonus, the starter pack and the ad offer are all ruled out, so a popup here can only
  // be the VIP one.
  SetRemoteConfig(R"({"enableDailyBonus": false, "showIAPPopupAtHomeInterval": 1})");
  profile.boughtStarterPack = profile.IsNoAds = true;
  Arrive();
  Player().AddVipDays(3, "pass");
  int tickets = Player().Ticket();
  EXPECT_EQ(NextVisitsPopup(), "VipSubscriptionPopup");
  EXPECT_EQ(NextVisitsPopup(), "");
  EXPECT_EQ(Player().Ticket() - tickets, VipSubscriptionPopup::DAILY_TICKET_BONUS);

  const struct {
    std::chrono::hours away;
    const char* popup;
    int tickets;
  } visits[] = {{24h, "VipSubscriptionPopup", VipSubscriptionPopup::DAILY_TICKET_BONUS},
                {72h, "VipSubscriptionPopup", 0},
                {24h, "", 0}};
  // The pass lasts three days. After one day it pays again; 72 hours later it has run out, and the
  // popup comes once more without tickets; a day after that nothing comes.
  for (const auto& [away, popup, paid] : visits) {
    Quit();
    StayAway(away);
    Restart();
    // Read after the restart and before the popup, so the difference is what this visit paid.
    tickets = Player().Ticket();
    EXPECT_EQ(NextPopup(), popup);
    EXPECT_EQ(Player().Ticket() - tickets, paid) << popup;
  }
}

}  // namespace
}  // namespace pinfall
