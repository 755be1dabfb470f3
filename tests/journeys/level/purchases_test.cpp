/*
 * Plays served stages until a win, a lost countdown or a booster screen, buys the pack offered
 * there and checks what the profile and the analytics log have gained. Each purchase begins with
 * StartAfresh, which fixes the ticket count that TicketsGained later subtracts and empties the log
 * that ExpectEventOnce counts in. Offered finds the product by its clickable button, and Buy
 * presses it and waits for the purchase to end.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "game/config/firebase_config.h"
#include "game/data/user_data_service.h"
#include "game/services/iap_service.h"
#include "playing/level_test.h"

namespace pinfall {
namespace {

using ::testing::Contains;

// Served stages of odd index offer the hard-level pack.
constexpr int kStage = 16;
constexpr int kHardStage = 17;
constexpr int kTicketsAtFirst = 50;

class LevelPurchases : public LevelTest {
 protected:
  LevelPurchases() { ServeStages(); }

  // A player who has bought nothing, on any machine.
  void StartAfresh(int stage, std::string_view remote, Json profile = Json::Object()) {
    // The game is closed first, so that its files are removed between two runs and not under a
    // running one.
    Quit();
    for (const char* file : {"store_ledger.json", "analytics.jsonl"})
      std::filesystem::remove(options.dataFolder / file);
    StorePreference("CONFIG_FIREBASE_LOCAL", remote);
    // Set after the caller's values, so it replaces a ticket count in the given profile.
    profile.Set("ticket", kTicketsAtFirst);
    StartAtStage(stage, profile.Dump());
  }

  // "com.qelvo.vip3" gives "Buy vip3". Without a dot, rfind returns npos, npos + 1 wraps to 0, and
  // the whole id is used.
  static std::string ButtonOf(std::string_view productId) {
    return "Buy " + std::string(productId.substr(productId.rfind('.') + 1));
  }
  // The one of these that is offered now.
  static std::string Offered(std::initializer_list<std::string_view> products) {
    for (const std::string_view product : products) {
      if (CanClick(ButtonOf(product))) return std::string(product);
    }
    // Empty when none is offered, so callers assert on it before they buy.
    return {};
  }
  void Buy(const std::string& productId) {
    Click(ButtonOf(productId));
    Click("Buy");
    Await("the purchase", [] { return !IsOpen("LoadingOverlay"); }, 5);
    game->Wait(0.5);
  }
  void ExpectEventOnce(const std::string& productId) {
    const ShopTicketItemData& pack =
        *IAPService::Instance().shopTicketConfigAsset->GetShopTicketItemData(productId);
    // Fails on a second event as well as on a missing one.
    EXPECT_THAT(AnalyticsEvents(), Contains(pack.analyticEventId).Times(1)) << productId;
  }
  static int TicketsGained() { return Profile().ticket - kTicketsAtFirst; }
};

TEST_F(LevelPurchases, TheWinPanelSellsTheStarterPackOrTheNoAdsPacks) {
  const struct {
    const char* profile;
    std::initializer_list<std::string_view> products;
    // Below 0 when the gain depends on which pack was offered: 60 for the bundle, 0 for the plain
    // one.
    int tickets;
  } cases[] = {
      {R"({"IsNoAds": true})", {"com.qelvo.starterpack"}, 40},
      {R"({"boughtStarterPack": true})", {"com.qelvo.removeads", "com.qelvo.removeadsbundle"}, -1},
  };
  for (const auto& [profile, products, tickets] : cases) {
    StartAfresh(1, R"({"enableLevelCompleteOffer": true})", Json::Parse(profile));
    WinStage();
    game->Wait(2);
    const std::string product = Offered(products);
    ASSERT_FALSE(product.empty()) << profile;
    Buy(product);
    // Each profile starts with one of the two flags, so the purchase must add the other and keep
    // the first.
    EXPECT_TRUE(Profile().boughtStarterPack && UserDataService::Instance().IsRemovedAds()) << product;
    EXPECT_EQ(TicketsGained(), tickets < 0 ? (product.ends_with("bundle") ? 60 : 0) : tickets) << product;
    ExpectEventOnce(product);
  }
}

TEST_F(LevelPurchases, TimeUpSellsAPassAndAVipTheHardLevelPack) {
  StartAfresh(kStage, "{}");
  RunOutOfTime();
  game->Wait(1);
  const std::string pass = Offered({"com.qelvo.vip3", "com.qelvo.vip7", "com.qelvo.vip30"});
  ASSERT_FALSE(pass.empty());
  Buy(pass);
  EXPECT_TRUE(UserDataService::Instance().IsVipSubscription());
  EXPECT_GT(TicketsGained(), 0);
  ExpectEventOnce(pass);

  StartAfresh(kHardStage, "{}");
  UserDataService::Instance().AddVipDays(3, "com.qelvo.vip3");
  RunOutOfTime();
  game->Wait(1);
  // The expected amounts are the defaults of the configuration type.
  const HardLevelOfferConfig pack;
  const int undoBefore = Profile().boosterUndo;
  Buy("com.qelvo.hardleveloffer");
  EXPECT_EQ(TicketsGained(), pack.ticket);
  EXPECT_EQ(Profile().boosterUndo - undoBefore, pack.undo);
  ExpectEventOnce("com.qelvo.hardleveloffer");
}

TEST_F(LevelPurchases, ABoosterOnAHardStageSellsTheHardLevelPack) {
  StartAfresh(kHardStage, "{}");
  Move("s1", FreeHole(0));
  Click("Undo");
  AwaitScreen("Booster");
  game->Wait(1);
  const HardLevelOfferConfig pack;
  Buy("com.qelvo.hardleveloffer");
  EXPECT_EQ(TicketsGained(), pack.ticket);
  // Compared outright, which holds only while a fresh profile has no unscrew boosters.
  EXPECT_EQ(Profile().boosterUnscrew, pack.unscrew);
  ExpectEventOnce("com.qelvo.hardleveloffer");
}

}  // namespace
}  // namespace pinfall
