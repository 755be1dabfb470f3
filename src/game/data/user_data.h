#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/gamedata/user_data_base.h"
#include "game/data/room_data.h"
#include "game/progression/progression_data.h"

namespace pinfall {

// How often a booster was bought in this stage.
struct BoosterUseTimes {
  std::string id;
  int usedTimes = 0;
  PINFALL_FIELDS(id, usedTimes)
};

// A pre-level booster, owned or selected.
struct BoosterData {
  std::string id;
  int amount = 0;
  PINFALL_FIELDS(id, amount)
};

struct PurchaseTrackingData {
  std::string productId;
  int buyTimes = 0;
  PINFALL_FIELDS(productId, buyTimes)
};

struct VipSubscriptionData {
  // The period's start, in steps of 100 ns since 1601-01-01 00:00 UTC.
  std::int64_t FiletimeUtcTimeBuyVip = 0;
  // The period's length; 0 when no pass was ever bought.
  int VipDays = 0;
  bool wasExpire = false;
  // The player has been told that this period is over.
  bool wasNotifyExpire = false;
  std::string lastVipBundleId;
  PINFALL_FIELDS(FiletimeUtcTimeBuyVip, VipDays, wasExpire, wasNotifyExpire, lastVipBundleId)
};

// How often the player left a level from the pause popup.
struct QuitTrackingData {
  int level = 0;
  int count = 0;
  PINFALL_FIELDS(level, count)
};

// The player's profile. Its field names are the keys of stored profiles: never rename one. What is absent
// is stored as its defaults.
struct UserData : UserDataBase {
  int boosterHammer = 0;
  int boosterUndo = 0;
  int boosterUnscrew = 0;
  int boosterReplay = 0;
  int ticket = 0;
  // Won in a level, and credited when claimed or on the way home.
  int unClaimedTicket = 0;
  std::optional<std::vector<BoosterUseTimes>> boosterUseTimes;
  // The first levels of the milestones that count as claimed.
  std::vector<int> progressionClaimed;
  std::vector<PurchaseTrackingData> trackingBuyIAPs;
  std::optional<VipSubscriptionData> vipSubscriptionData;

  std::string equippedHat;
  std::vector<std::string> unlockedHats;
  std::string equippedScrew;
  std::vector<std::string> unlockedScrews;
  std::string equippedBG;
  std::vector<std::string> unlockedBGs;

  PlayerBuildingInfo roomInfo;
  // Playing days on which the login calendar, and its bonus, were last claimed.
  int dailyBonusLastClaimDay = -1;
  int dailyBonusLastClaimBonusDay = -1;

  // The pre-level boosters that are owned, and those selected for the next level.
  std::vector<BoosterData> equippedBoosters;
  std::vector<BoosterData> useBoosters;
  // Levels lost or left since the last one that was won.
  int loseCount = 0;
  std::vector<QuitTrackingData> quitTrackingData;
  // The weekly event.
  std::optional<ProgressionSavedData> progressionSavedData;

  // The day of the login calendar that is claimed next. After the seventh comes the first.
  int DailyBonusCurrentDay();
  void SetDailyBonusCurrentDay(int day);

  // Gives each value that no play can lead to its default, for a profile that has just been read.
  void ResetValuesOutOfRange();

  PINFALL_DERIVED_FIELDS(UserDataBase, boosterHammer, boosterUndo, boosterUnscrew, boosterReplay, ticket,
                         unClaimedTicket, boosterUseTimes, progressionClaimed, trackingBuyIAPs,
                         vipSubscriptionData, equippedHat, unlockedHats, equippedScrew, unlockedScrews,
                         equippedBG, unlockedBGs, roomInfo, _dailyBonusCurrentDay, dailyBonusLastClaimDay,
                         dailyBonusLastClaimBonusDay, equippedBoosters, useBoosters, loseCount,
                         quitTrackingData, progressionSavedData)

 private:
  int _dailyBonusCurrentDay = 1;
};

}  // namespace pinfall
