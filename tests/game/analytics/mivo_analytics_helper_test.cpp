/*
 * Checks which analytics events and user properties MivoAnalyticsHelper sends as levels, quits,
 * days and payments change. The tests alter the player's state, call the helper and compare the
 * list from TakeEvents, which also empties it, so a second call returns just what came since.
 */
#include "game/analytics/mivo_analytics_helper.h"

#include "game/services/game_service.h"
#include "game/services/services_test.h"

namespace pinfall {
namespace {

using ::testing::ElementsAre;
using Helper = MivoAnalyticsHelper;
using GameAnalytics = ServicesTest;

TEST_F(GameAnalytics, ALevelEventIsCopiedOnTheFirstDayOnly) {
  GameService::SetCurrentLevelIndex(5);
  Helper::LogLevelEvent(Helper::start);
  GameService::Instance().AddUserPlayingDay();
  Helper::LogLevelEvent(Helper::start);
  EXPECT_THAT(TakeEvents(), ElementsAre("level_3_start_sub2", "level_3_start_sub2_d0", "level_3_start_sub2"));
}

TEST_F(GameAnalytics, TheQuitEventCountsUpToFive) {
  for (int quits = 0; quits <= 6; ++quits) {
    Helper::LogLevelQuit();
    // Counted after the event, so each event sees the earlier quits only: 0 and 1 give no suffix,
    // 2 to 5 give their number and 6 gives alot.
    Player().AddQuitTrackingData(1);
  }
  EXPECT_THAT(TakeEvents(), ElementsAre("level_1_quit", "level_1_quit", "level_1_quit_2", "level_1_quit_3",
                                        "level_1_quit_4", "level_1_quit_5", "level_1_quit_alot"));
}

TEST_F(GameAnalytics, ACheckpointIsSentOnce) {
  for (const int level : {5, 10, 5}) Helper::CheckLogCheckPoint(level);
  EXPECT_THAT(TakeEvents(), ElementsAre("checkpoint_05", "checkpoint_10"));
}

TEST_F(GameAnalytics, UserPropertiesFollowTheDaysAndThePayments) {
  Helper::SetUserPropertiesOnStart();
  Helper::SetUserPropertiesOnStart();
  GameService::Instance().AddUserPlayingDay();
  Helper::SetUserPropertiesOnStart();
  EXPECT_THAT(TakeEvents(), ElementsAre("retent_type=0", "level=2", "days_played=1", "retent_type=0",
                                        "retent_type=1", "days_played=2"));

  for (const double price : {1.99, 0.99, 52.0, 0.99}) Helper::SetUserPayingProperty(price);
  // The payments add up to 1.99, 2.98, 54.98 and 55.97. The type follows the sum, so the last 0.99
  // still reports 50.
  EXPECT_THAT(TakeEvents(), ElementsAre("paying_type=2", "paying_type=50", "paying_type=50"));
}

TEST_F(GameAnalytics, TheFunnelTakesEachStepOnceAndOnlyWhileItIsOn) {
  Helper::LogOrvane_FNStart();
  EXPECT_EQ(Helper::UserDropPriority(), 0);
  Helper::SetCanLogFN_UserDrop(true);
  for (const int stage : {0, 1, 2}) {
    Helper::LogOrvane_FNStart();
    GameService::SetCurrentLevelIndex(stage);
    Helper::LogOrvane_FNLevelStart();
    Relaunch();
  }
  // Six calls were made with logging on, but a repeated step does not count again, even after a
  // relaunch.
  EXPECT_EQ(Helper::UserDropPriority(), 3);
}

}  // namespace
}  // namespace pinfall
