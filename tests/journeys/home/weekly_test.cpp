/*
 * Follows the weekly bar on the home: points fill it, a full step offers a reward, and a new week
 * empties it. Points are added straight to the service, and Revisit then brings the player home,
 * where the panel shows them. The texts, the slider and the tickets are checked together, because
 * each could be right without the others.
 */
#include "engine/ui/slider.h"
#include "game/progression/weekly_progression_service.h"
#include "journeys/home/home_test.h"
#include "screens/home/weekly_progression_panel.h"

namespace pinfall {
namespace {

class WeeklyTest : public HomeTest {
 protected:
  // Starting from no tickets, the total is the reward itself.
  WeeklyTest() {
    profile.ticket = 0;
    // The week under way has been announced.
    StorePreference("WEEKLYPROGRESSION_NEW_EVENT", 1);
  }

  static WeeklyProgressionService& Weekly() { return WeeklyProgressionService::Instance(); }
  static WeeklyProgressionPanel& Panel() { return *Scenes::Find<WeeklyProgressionPanel>(); }
  static float Bar() { return Panel().progressionSlider->Value(); }
};

TEST_F(WeeklyTest, WonPointsFillTheBarOnTheWayHomeAndTheStepsRewardIsCollectedOnce) {
  Arrive(WeeklyProgressionService::kFirstActiveLevel);
  game->Wait(1);
  EXPECT_TRUE(Shows("0/10"));
  EXPECT_EQ(Bar(), 0);

  // As a won level does, before it leads home.
  Weekly().AddProgress(12);
  // The first step needs 10 points, so 12 finish it and carry 12 - 10 = 2 over into the next,
  // which needs 15.
  Revisit();
  AwaitScreen("CollectRewardPopup");
  EXPECT_TRUE(Shows("2/15"));
  EXPECT_FLOAT_EQ(Bar(), 2.0f / 15);
  Click("CLAIM");
  Await("the popup's end", [] { return !IsOpen("CollectRewardPopup"); });
  game->Wait(2);
  EXPECT_EQ(Player().Ticket(), 1);

  Quit();
  Restart();
  game->Wait(2);
  EXPECT_FALSE(IsOpen("CollectRewardPopup"));
  EXPECT_TRUE(Shows("2/15"));
  EXPECT_EQ(Player().Ticket(), 1);
}

TEST_F(WeeklyTest,
       MondayEmptiesTheBarOnScreenTakesAnUnclaimedRewardAwayAndAnnouncesTheNewWeekAtTheNextVisit) {
  using namespace std::chrono_literals;
  // A Sunday, one minute before midnight in local time. The stored end has the month first and is
  // the midnight that follows.
  options.now = Calendar::ToUtc(std::chrono::local_days(2026y / 1 / 11) + 23h + 59min);
  StorePreference("WEEKLYPROGRESSION_END_EVENT", "01/12/2026 00:00:00");
  Arrive(WeeklyProgressionService::kFirstActiveLevel);
  Weekly().AddProgress(12);
  Revisit();
  AwaitScreen("CollectRewardPopup");
  game->Wait(4);
  EXPECT_TRUE(Shows("2/15"));
  // Less than a minute is left, and the countdown shows whole minutes only.
  EXPECT_TRUE(Shows("0D0H0M"));
  EXPECT_FALSE(IsOpen("WeeklyEventInfoPopup"));

  // Takes the clock past midnight with the home still open, so the panel has to notice the new
  // week by itself.
  game->Wait(60);
  EXPECT_FALSE(IsOpen("CollectRewardPopup")) << "its claim would pay nothing";
  EXPECT_EQ(Player().Ticket(), 0);
  EXPECT_TRUE(Shows("0/10"));
  EXPECT_EQ(Bar(), 0);
  EXPECT_TRUE(Shows("6D23H59M"));
  EXPECT_FALSE(IsOpen("WeeklyEventInfoPopup"));
  Revisit();
  AwaitScreen("WeeklyEventInfoPopup");
}

TEST_F(WeeklyTest, AStepOfNoPointsShowsAnEmptyBar) {
  Arrive(WeeklyProgressionService::kFirstActiveLevel);
  game->Wait(1);
  // A reference into the live data, so the zeros take effect at once and only the panel needs a
  // Refresh. Dividing 0 by 0 would give no usable value for the slider, which must show 0.
  ProgressionData& step = Weekly().GetProgressionSavedData()->progressionData;
  step.require = step.current = step.previous = 0;
  Panel().Refresh();
  EXPECT_EQ(Bar(), 0);
  EXPECT_TRUE(Shows("0/0"));
}

TEST_F(WeeklyTest, BelowItsFirstLevelTheBarIsLockedAndTakesNoPoints) {
  Arrive(WeeklyProgressionService::kFirstActiveLevel - 1);
  game->Wait(1);
  EXPECT_TRUE(Shows("WEEKLY PRIZES AT LEVEL 15"));
  EXPECT_EQ(Weekly().AddProgress(12), 0);
}

}  // namespace
}  // namespace pinfall
