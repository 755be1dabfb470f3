/*
 * Keeps the winning streak as a single number in the preferences, and works out the capped streak
 * and its boosters from that.
 */
#include "game/progression/winning_streak.h"

#include "engine/core/preferences.h"
#include "game/config/booster_config_asset.h"
#include "game/data/counting.h"

namespace pinfall {
namespace {

int StoredWins() { return std::max(Preferences::GetInt(WinningStreak::WINNING_STREAK), 0); }

void StoreWins(int wins) {
  Preferences::SetInt(WinningStreak::WINNING_STREAK, wins);
  Preferences::Save();
}

}  // namespace

int WinningStreak::GetWinningStreak() { return std::min(StoredWins(), kLongest); }

// Counts on from the uncapped number; the saturating sum keeps a huge count from overflowing.
void WinningStreak::OnWin() { StoreWins(SaturatingAdd(StoredWins(), 1)); }

void WinningStreak::ResetWinningStreak() { StoreWins(0); }

int WinningStreak::RewardOf(int streak, std::string_view boosterId) {
  // Relies on a streak of at most `kLongest`, which `GetWinningStreak` ensures.
  if (boosterId == BoosterConfig::LIGHTNING_STRIKE) return streak % 2;
  if (boosterId == BoosterConfig::BOMB) return streak >= 2 ? 1 : 0;
  return 0;
}

}  // namespace pinfall
