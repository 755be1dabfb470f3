/*
 * Brings a freshly read profile back into the ranges that the game can handle, field by field and
 * then through its nested records. It also keeps the day of the login calendar between its first
 * and last day.
 */
#include "game/data/user_data.h"

namespace pinfall {
namespace {

constexpr int kCalendarDays = 7;

// Each of these values has its lowest possible one as its default.
void RaiseTo(int lowest, std::same_as<int> auto&... values) { ((values = std::max(values, lowest)), ...); }

void ResetRooms(PlayerBuildingInfo& rooms) {
  RaiseTo(0, rooms.puzzleAmount);
  RaiseTo(-1, rooms.unlockedRoomIndex);
  if (!rooms.currentRoom) return;
  for (int& pieces : rooms.currentRoom->progresses) RaiseTo(0, pieces);
}

void ResetLadder(ProgressionSavedData& ladder) {
  ProgressionData& step = ladder.progressionData;
  // One negative number discards the whole step, its other values included.
  if (step.level < 0 || step.require < 0) step = {};
  RaiseTo(0, ladder.remain, ladder.prevTotal, ladder.total, step.current, step.previous);
  for (RewardData& reward : ladder.collectedRewards) RaiseTo(0, reward.quantity);
}

}  // namespace

int UserData::DailyBonusCurrentDay() {
  // A stored 0 means the first day, and is written back as 1.
  if (_dailyBonusCurrentDay == 0) _dailyBonusCurrentDay = 1;
  return _dailyBonusCurrentDay;
}

// Only the upper end is checked: 7 stays 7, and 8 becomes 1.
void UserData::SetDailyBonusCurrentDay(int day) { _dailyBonusCurrentDay = day > kCalendarDays ? 1 : day; }

void UserData::ResetValuesOutOfRange() {
  RaiseTo(0, boosterHammer, boosterUndo, boosterUnscrew, boosterReplay, ticket, unClaimedTicket, loseCount);
  RaiseTo(-1, dailyBonusLastClaimDay, dailyBonusLastClaimBonusDay);
  // The lower end is raised first because the setter leaves it alone: -3 becomes 1, and so does 9.
  SetDailyBonusCurrentDay(std::max(_dailyBonusCurrentDay, 1));

  if (boosterUseTimes) {
    for (BoosterUseTimes& uses : *boosterUseTimes) RaiseTo(0, uses.usedTimes);
  }
  for (PurchaseTrackingData& purchases : trackingBuyIAPs) RaiseTo(0, purchases.buyTimes);
  for (QuitTrackingData& quits : quitTrackingData) RaiseTo(0, quits.count);
  // Entries with a negative amount are removed, not raised; an amount of 0 stays.
  std::erase_if(equippedBoosters, [](const BoosterData& owned) { return owned.amount < 0; });
  // The amount is how many strikes or bombs the level starts with, and selecting always stores 1.
  for (BoosterData& selected : useBoosters) selected.amount = 1;

  // Optional records that are absent stay absent.
  if (vipSubscriptionData) RaiseTo(0, vipSubscriptionData->VipDays);
  ResetRooms(roomInfo);
  if (progressionSavedData) ResetLadder(*progressionSavedData);
}

}  // namespace pinfall
