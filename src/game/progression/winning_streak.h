#pragma once

#include <string_view>

namespace pinfall {

// Levels won in a row, which turn into free boosters as the next level starts. Every change is on disk at
// once.
class WinningStreak {
 public:
  static constexpr std::string_view WINNING_STREAK = "WINNING_STREAK";
  static constexpr int kLongest = 3;
  // Wins count from this level on.
  static constexpr int kFirstLevel = 10;

  // From 0 to `kLongest`; the stored count goes on rising.
  static int GetWinningStreak();
  static void OnWin();
  static void ResetWinningStreak();
  // One lightning strike for a streak of 1, one bomb for 2, both for 3.
  static int RewardOf(int streak, std::string_view boosterId);
  static int GetWinningStreakReward(std::string_view boosterId) {
    return RewardOf(GetWinningStreak(), boosterId);
  }
};

}  // namespace pinfall
