/*
 * Checks how a profile is written and how a stored one is read back. A fresh profile must give
 * exactly the known keys in their known order, and a damaged one must lose only the damaged
 * values. The last two tests use UserData and RoomData directly, without the service or the
 * engine.
 */
#include "game/data/profile_test.h"

namespace pinfall {
namespace {

using StoredProfile = ProfileTest;

TEST_F(StoredProfile, KeepsTheKeysAndOrderOfProfilesAlreadyOnDevices) {
  Player().Profile();
  Player().Save(true);
  // The expected text is parsed and dumped again, so its spacing does not matter but its keys and
  // values do. A renamed key would make stored profiles lose that value.
  EXPECT_EQ(ProfileOnDisk().Dump(), Json::Parse(R"({
    "isNewUser": true, "boughtStarterPack": false, "IsNoAds": false, "UserOpenAppSession": 0,
    "UserPlayedCount": 0, "IsFinishTutorial": false, "EnableMusic": true, "GraphicQuality": 0,
    "EnableSound": true, "EnableHaptic": true, "EnableDynamicController": true,
    "EnableDynamicBooster": true, "EnableSwapControllerBooster": false,
    "boosterHammer": 0, "boosterUndo": 0, "boosterUnscrew": 0, "boosterReplay": 0, "ticket": 0,
    "unClaimedTicket": 0, "boosterUseTimes": [], "progressionClaimed": [], "trackingBuyIAPs": [],
    "vipSubscriptionData": {"FiletimeUtcTimeBuyVip": 0, "VipDays": 0, "wasExpire": false,
                            "wasNotifyExpire": false, "lastVipBundleId": ""},
    "equippedHat": "", "unlockedHats": [], "equippedScrew": "", "unlockedScrews": [],
    "equippedBG": "", "unlockedBGs": [],
    "roomInfo": {"puzzleAmount": 0, "unlockedRoomIndex": -1,
                 "currentRoom": {"progresses": [], "completed": false}},
    "_dailyBonusCurrentDay": 1, "dailyBonusLastClaimDay": -1, "dailyBonusLastClaimBonusDay": -1,
    "equippedBoosters": [], "useBoosters": [], "loseCount": 0, "quitTrackingData": [],
    "progressionSavedData": {"remain": 0, "prevTotal": 0, "total": 0,
      "progressionData": {"name": "", "level": 0, "require": 0, "rewards": [], "current": 0, "previous": 0},
      "collectedRewards": [], "segments": []}
  })")
                                        .Dump());
}

TEST_F(StoredProfile, ABadValueCostsOnlyItself) {
  // Mixes good values with a wrong type, negative numbers, numbers beyond their range and missing
  // keys, at the top level as well as in nested records.
  StoreProfile(R"({"ticket": 12, "boosterUndo": "many", "boosterHammer": -4, "loseCount": 99999999999,
    "_dailyBonusCurrentDay": 40, "unlockedHats": 7, "unlockedBGs": ["sea"],
    "useBoosters": [{"id": "BOMB", "amount": 2000000000}],
    "roomInfo": {"puzzleAmount": 9, "unlockedRoomIndex": -8, "currentRoom": {"progresses": [3, -1]}},
    "vipSubscriptionData": {"FiletimeUtcTimeBuyVip": -9223372036854775807, "VipDays": 1},
    "progressionSavedData": {"progressionData": {"level": -3, "require": 5}}})");
  UserData& profile = Player().Profile();

  EXPECT_EQ(profile.ticket, 12);
  EXPECT_EQ(profile.unlockedBGs, std::vector<std::string>{"sea"});
  EXPECT_EQ(profile.roomInfo.puzzleAmount, 9);

  // Text, a negative stock and a count too large for a 32-bit int each fall back to 0.
  EXPECT_EQ(profile.boosterUndo, 0);
  EXPECT_EQ(profile.boosterHammer, 0);
  EXPECT_EQ(profile.loseCount, 0);
  // Day 40 lies outside the calendar's 1 to 7 and is read as day 1.
  EXPECT_EQ(profile.DailyBonusCurrentDay(), 1);
  EXPECT_EQ(profile.useBoosters.at(0).amount, 1);
  EXPECT_EQ(profile.roomInfo.unlockedRoomIndex, -1);
  // The -1 becomes 0 in its place. Dropping it would shift the models after it, since progress is
  // found by index.
  EXPECT_EQ(profile.roomInfo.currentRoom->progresses, (std::vector{3, 0}));
  EXPECT_EQ(profile.progressionSavedData->progressionData.level, 0);
  // The purchase time is close to the smallest 64-bit value, and such a pass must count as over.
  EXPECT_FALSE(Player().IsVipSubscription());
}

TEST(UserData, TheLoginCalendarGoesRound) {
  UserData profile;
  // The calendar has seven days, so 8 goes round to 1, and 0 is read as 1 too.
  for (const auto [written, read] : {std::pair{7, 7}, {8, 1}, {0, 1}}) {
    profile.SetDailyBonusCurrentDay(written);
    EXPECT_EQ(profile.DailyBonusCurrentDay(), read);
  }
}

TEST(RoomData, GrowsToTheModelAskedFor) {
  RoomData room;
  // The list starts empty and is filled with zeros up to index 2 before one is added.
  EXPECT_EQ(room.Add(2), 1);
  EXPECT_EQ(room.Add(2), 2);
  EXPECT_EQ(room.Get(3), 0);
  // Get(3) has grown the list as well, so even reading a model leaves an entry for it.
  EXPECT_EQ(room.progresses, (std::vector{0, 0, 2, 0}));
}

}  // namespace
}  // namespace pinfall
