/*
 * Follows the two streak rewards win by win, starting from a negative stored count and ending with
 * a reset.
 */
#include "game/progression/winning_streak.h"

#include "game/data/profile_test.h"

namespace pinfall {
namespace {

using Streak = ProfileTest;

TEST_F(Streak, RewardsGrowToTheThirdWinAndEndWithAReset) {
  const auto rewards = [] {
    return std::pair(WinningStreak::GetWinningStreakReward("LIGHTNING_STRIKE"),
                     WinningStreak::GetWinningStreakReward("BOMB"));
  };
  Preferences::SetInt("WINNING_STREAK", -3);
  // The stored -3 counts as 0, so five wins end at 5. From the third win on, both boosters stay at
  // one.
  for (const auto& expected : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}, {1, 1}}) {
    EXPECT_EQ(rewards(), expected);
    WinningStreak::OnWin();
  }
  EXPECT_EQ(PreferencesOnDisk()["WINNING_STREAK"].AsInt(), 5);
  EXPECT_EQ(WinningStreak::GetWinningStreakReward("UNDO"), 0);

  WinningStreak::ResetWinningStreak();
  EXPECT_EQ(rewards(), std::pair(0, 0));
}

}  // namespace
}  // namespace pinfall
