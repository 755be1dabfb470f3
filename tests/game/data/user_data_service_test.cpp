/*
 * Changes the player's profile through UserDataService and compares the result with the
 * preferences file on disk, which is all that a killed game keeps. Tickets, boosters, counters and
 * passes have to be on disk at once, while skins may wait for the periodic save. Counting
 * listeners show that a call without effect announces nothing. The tests for passes move the
 * calendar with PassDays instead of waiting.
 */
#include "game/data/profile_test.h"

namespace pinfall {
namespace {

using namespace std::chrono_literals;

class PlayerProfile : public ProfileTest {
 protected:
  static void PassDays(int count) { Calendar::SetNow(Calendar::UtcNow() + 24h * count); }

  Tracked listener;
};

TEST_F(PlayerProfile, TicketsAreOnDiskBeforeTheChangeIsAnnounced) {
  std::vector<int> balances;
  Player().OnTicketChanged.Add(&listener, [&](int balance) {
    balances.push_back(balance);
    // Read inside the callback, so this fails if the change is announced before it is saved.
    EXPECT_EQ(ProfileOnDisk()["ticket"].AsInt(), balance);
  });

  Player().AddTicket(4);
  // Setting the balance it already has is no change, so 4 appears only once in the list.
  Player().SetTicket(4);
  EXPECT_FALSE(Player().UseTicket(5));
  EXPECT_TRUE(Player().UseTicket(4));
  Player().AddTicket(INT_MAX);
  // The balance is full at INT_MAX. One more must neither overflow nor be announced.
  Player().AddTicket(1);
  EXPECT_EQ(balances, (std::vector{4, 0, INT_MAX}));
}

TEST_F(PlayerProfile, EachInPlayBoosterHasItsOwnStock) {
  int changes = 0;
  Player().OnBoosterchanged.Add(&listener, [&] { ++changes; });
  int amount = 0;
  // Each id gets its own amount, 1 to 6, so a mix-up between stocks would show. BOMB and the
  // lower-case undo change no stock, which leaves four changes.
  for (const char* id : {"HAMMER", "UNDO", "UNSCREW", "RETRY", "BOMB", "undo"})
    Player().AddBooster(id, ++amount);

  const Json stored = ProfileOnDisk();
  EXPECT_EQ(stored["boosterHammer"].AsInt(), 1);
  EXPECT_EQ(stored["boosterUndo"].AsInt(), 2);
  EXPECT_EQ(stored["boosterUnscrew"].AsInt(), 3);
  EXPECT_EQ(stored["boosterReplay"].AsInt(), 4);
  EXPECT_EQ(changes, 4);
}

TEST_F(PlayerProfile, CountersAreKeptApartAndSavedAtOnce) {
  EXPECT_EQ(Player().SetBoosterUsedTime("UNDO", 3), 0);
  Player().AddBoosterUsedTime("UNDO");
  Player().AddBoosterUsedTime("UNDO");
  EXPECT_EQ(Player().SetBoosterUsedTime("RETRY", 5), 5);
  Player().AddQuitTrackingData(7);
  Player().AddPackagePurchared("pack");
  // This call counts a purchase too, so it returns 2 after the one added above.
  EXPECT_EQ(Player().CountPurchaseTrackingData("pack"), 2);
  Player().CountLose();

  const Json stored = ProfileOnDisk();
  EXPECT_EQ(stored["boosterUseTimes"].Dump(),
            R"([{"id":"UNDO","usedTimes":2},{"id":"RETRY","usedTimes":5}])");
  EXPECT_EQ(stored["quitTrackingData"].Dump(), R"([{"level":7,"count":1}])");
  EXPECT_EQ(stored["trackingBuyIAPs"].Dump(), R"([{"productId":"pack","buyTimes":2}])");
  EXPECT_EQ(stored["loseCount"].AsInt(), 1);
  EXPECT_EQ(Player().GetQuitTrackingData(8), 0);
}

TEST_F(PlayerProfile, OnlyASelectedPreLevelBoosterIsUsedUp) {
  Player().ClaimMechanicBooster("BOMB", 2);
  // BOMB is not selected yet, so nothing is taken from the two.
  Player().UseEquippedBooster("BOMB");
  EXPECT_EQ(Player().GetEquippedBoosterAmount("BOMB"), 2);

  Player().EquippedBooster("BOMB", true);
  // Selecting twice must not use up two at once: the stock goes from 2 to 1.
  Player().EquippedBooster("BOMB", true);
  Player().UseEquippedBooster("BOMB");
  EXPECT_EQ(ProfileOnDisk()["equippedBoosters"].Dump(), R"([{"id":"BOMB","amount":1}])");

  Player().UseEquippedBooster("BOMB");
  EXPECT_FALSE(Player().CanEquippedBooster("BOMB"));
  // The selection outlives the last piece and lasts until it is taken back below.
  EXPECT_EQ(Player().UseBoosters().size(), 1u);
  Player().EquippedBooster("BOMB", false);
  EXPECT_FALSE(Player().IsEquippedBooster("BOMB"));
}

TEST_F(PlayerProfile, SkinsAreOwnedByKindAndReachTheDiskWithThePeriodicSave) {
  ItemConfigAsset::Load()->hats = {{.id = "gift"}, {.id = "dear", .unlockType = UnlockType::Coin}};
  // No skin and the default count as owned. GIFT matches gift in any letter case and has no unlock
  // type set, unlike dear.
  for (const char* id : {"", "empty", "Default", "GIFT"})
    EXPECT_TRUE(Player().IsUnlocked(ItemType::Hat, id)) << id;
  EXPECT_FALSE(Player().IsUnlocked(ItemType::Hat, "dear"));
  EXPECT_TRUE(Player().IsEquipped(ItemType::Hat, "empty"));
  EXPECT_TRUE(Player().IsEquipped(ItemType::Background, "Default"));

  int changes = 0;
  Player().OnEquippedHatChanged.Add(&listener, [&] { ++changes; });
  for (int twice = 0; twice < 2; ++twice) {
    Player().Unlock(ItemType::Hat, "dear");
    Player().Equip(ItemType::Hat, "dear");
  }
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Player().IsUnlocked(ItemType::Hat, "dear"));
  EXPECT_FALSE(Player().IsUnlocked(ItemType::Screw, "dear"));

  EXPECT_TRUE(ProfileOnDisk().IsNull());
  // The periodic save has run by 5.1 seconds, and until then nothing of the skins was on disk.
  RunFor(5.1f);
  EXPECT_EQ(ProfileOnDisk()["unlockedHats"].Dump(), R"(["dear"])");
  EXPECT_EQ(ProfileOnDisk()["equippedHat"].AsString(), "dear");
}

TEST_F(PlayerProfile, APaidPassAndItsEndAreOnDiskAtOnce) {
  Player().AddVipDays(3, "pass3");
  // 2026-01-07 09:00 UTC.
  EXPECT_EQ(ProfileOnDisk()["vipSubscriptionData"]["FiletimeUtcTimeBuyVip"].AsInt(), 134'122'500'000'000'000);
  EXPECT_EQ(ProfileOnDisk()["vipSubscriptionData"]["VipDays"].AsInt(), 3);

  PassDays(3);
  EXPECT_FALSE(Player().IsVipSubscription());
  // No frame runs after the days have passed, so the question above is itself what notices the end
  // and stores it.
  EXPECT_TRUE(ProfileOnDisk()["vipSubscriptionData"]["wasExpire"].AsBool()) << "a kill must not lose the end";
}

TEST_F(PlayerProfile, APassExtendsARunningPeriodButNotAnExpiredOne) {
  Player().AddVipDays(3, "pass3");
  PassDays(2);
  Player().AddVipDays(7, "pass7");
  // Bought on day 2, the 7 days are added to the running 3, so the pass lasts 10: day 9 is still
  // inside and day 10 is not.
  PassDays(7);
  EXPECT_TRUE(Player().IsRemovedAds());
  PassDays(1);
  EXPECT_FALSE(Player().IsRemovedAds());
  // Turning the clock back to day 5 does not revive a pass whose end was already noticed.
  PassDays(-5);
  EXPECT_FALSE(Player().IsVipSubscription());
  EXPECT_TRUE(Player().WasActiveVip());

  PassDays(30);
  // After the end a new pass counts from the day it is bought, so it holds 2 days later and is
  // over after 3.
  Player().AddVipDays(3, "pass3");
  PassDays(2);
  EXPECT_TRUE(Player().IsVipSubscription());
  Player().SetRemovedAds(true);
  PassDays(1);
  EXPECT_FALSE(Player().IsVipSubscription());
  // Ads removed for good stay removed when the pass ends.
  EXPECT_TRUE(Player().IsRemovedAds());
}

}  // namespace
}  // namespace pinfall
