/*
 * Grants the rewards of the ladder, reports which are still open, and finds their icons. The state
 * is the `collectedRewards` list in the saved progress, which also holds rewards not yet
 * collected; `isCollected` tells them apart. `CollectAtLevel` hands each match to `Collect`, which
 * marks the saved entry, credits the player through `Grant` and saves the profile.
 */
#include "game/data/user_data_service.h"
#include "game/progression/weekly_progression_service.h"

namespace pinfall {
namespace {

using RewardType = WeeklyProgressionConfig::RewardType;

// A type that is neither ticket nor booster grants nothing. Boosters for which `IsPreLevel` holds
// are credited by a call of their own.
void Grant(UserDataService& player, const RewardData& reward) {
  if (reward.type == RewardType::TICKET) return player.AddTicket(reward.quantity);
  if (reward.type != RewardType::BOOSTER) return;
  if (BoosterConfig::IsPreLevel(reward.value)) {
    player.ClaimMechanicBooster(reward.value, reward.quantity);
  } else {
    player.AddBooster(reward.value, reward.quantity);
  }
}

}  // namespace

RewardData WeeklyProgressionService::CreateRewardData(int level, const WeeklyProgressionReward& reward) {
  return {reward, level, /*isCollected=*/false, reward.quantity};
}

void WeeklyProgressionService::Collect(const RewardData& reward) {
  // The caller's `reward` supplies only the level and type for the search. What is granted comes
  // from the saved entry, so an altered value or quantity in a copy has no effect.
  RewardData* saved = GetProgressionSavedData()->FindReward(reward.level, reward.type);
  if (!saved || saved->isCollected) return;
  Log::Info("[WeeklyProgressionService] Collect: {} value: {} quantity: {}", saved->type, saved->value,
            saved->quantity);
  // Marked first, so that the save which holds the grant also holds the mark.
  saved->Collect();
  UserDataService& player = UserDataService::Instance();
  // Passes a copy, so that `Grant` does not depend on `saved` staying valid while it changes the
  // profile.
  Grant(player, RewardData(*saved));
  player.Save(true);
}

void WeeklyProgressionService::CollectAtLevel(int level) {
  // Walks a copy, so that changes to the profile during `Collect` cannot disturb the loop.
  // `Collect` finds the saved entry again by itself.
  const std::vector<RewardData> earned = GetProgressionSavedData()->collectedRewards;
  for (const RewardData& reward : earned) {
    if (reward.level == level) Collect(reward);
  }
}

bool WeeklyProgressionService::HasReward() {
  // `all_of` is true for an empty list, so a player who has earned nothing gets false.
  return IsActive() &&
         !std::ranges::all_of(GetProgressionSavedData()->collectedRewards, &RewardData::isCollected);
}

// Looks at the list alone, without the test for an active event that `HasReward` makes.
bool WeeklyProgressionService::IsClaimableRewardAtLevel(int level) {
  return std::ranges::any_of(GetProgressionSavedData()->collectedRewards, [level](const RewardData& reward) {
    return reward.level == level && !reward.isCollected;
  });
}

bool WeeklyProgressionService::IsCollected(std::string_view type, std::string_view value) {
  return std::ranges::any_of(GetProgressionSavedData()->collectedRewards, [&](const RewardData& reward) {
    return reward.isCollected && reward.type == type && reward.value == value;
  });
}

Sprite WeeklyProgressionService::GetRewardIcon(std::string_view type, std::string_view value) const {
  if (type == RewardType::TICKET) return ticketIcon;
  if (type != RewardType::BOOSTER) return {};
  Log::Info("GetRewardIcon: {}", value);
  const BoosterConfig* booster = boosterConfigAsset->GetBoosterConfig(value);
  return booster ? booster->icon : Sprite();
}

Sprite WeeklyProgressionService::GetStepIcon(int level) const {
  const WeeklyProgression* step = Config().GetProgressionByLevel(level);
  if (!step || step->rewards.empty()) return {};
  return GetRewardIcon(step->rewards.front().type, step->rewards.front().value);
}

}  // namespace pinfall
