/*
 * Buys through real shop buttons and a local store, then checks what the player was granted, what
 * was logged and what survives a restart. Order opens the store's dialog, Press answers it, and
 * the grant and the store's confirmation follow. Several tests interrupt this chain or repeat its
 * start, since a paid purchase must be granted exactly once wherever the game stops. StartStore
 * has to follow each relaunch, because pending and owned purchases are picked up there.
 */
#include "game/services/iap_service.h"

#include "engine/ui/button.h"
#include "game/screens/home_screen_data.h"
#include "game/services/game_service.h"
#include "game/services/services_test.h"
#include "platform/iap_button.h"
#include "platform/local/local_store.h"

namespace pinfall {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char kTenTickets[] = "com.qelvo.ticketpack1";
constexpr char kRemoveAdsBundle[] = "com.qelvo.removeadsbundle";

class Purchases : public ServicesTest {
 protected:
  Purchases() { StartStore(); }

  // As start-up does it.
  void StartStore() {
    GameService::Instance().FirebaseRemoteConfig.emplace();
    IAPService::Instance();
    // The store needs a few frames to answer before owned purchases can be checked.
    Step(3);
    IAPService::Instance().CheckRestoreIAPData();
  }

  // Presses a shop item's button, which leaves the store's dialog open.
  IAPButton& Order(const std::string& productId) {
    SceneObject& item = SceneObject::Create("Item");
    auto& button = item.Add<Button>();
    auto& storeButton = item.Add<IAPButton>();
    storeButton.productId = productId;
    storeButton.onPurchaseComplete.Add(
        &item, [](const Product& product) { IAPService::Instance().ProductPurchased(product); });
    // The overlay is put up by hand, so that a test can see the outcome of the purchase take it
    // down.
    Overlay().Show({});
    button.onClick.Raise();
    Step(3);
    return storeButton;
  }
  void Buy(const std::string& productId) {
    Order(productId);
    Press("Buy");
  }

  static ScreenSpy& Overlay() { return Screen(GUIName::GUI_LoadingOverlayHandler); }
  static LocalStore& TheStore() { return Platform::Get<Store, LocalStore>(); }

  // Read before the constructor's body starts the store, so anything granted during a start counts
  // as gained.
  const int ticketsAtFirst = Player().Ticket();
  int TicketsGained() const { return Player().Ticket() - ticketsAtFirst; }
};

TEST_F(Purchases, EveryPackIsSoldAtItsPriceAndGrantsItsTicketsOnce) {
  for (const ShopTicketItemData& pack : ShopTicketConfigAsset::Load()->datas) {
    SCOPED_TRACE(pack.id);
    const int before = Player().Ticket();
    Order(pack.packageId);
    RunFor(0.5f);
    EXPECT_TRUE(Shows("Test purchase, nothing is charged"));
    EXPECT_TRUE(Shows(pack.price));
    Press("Buy");
    const bool isHardOffer = pack.packageId == ShopTicketConfigAsset::IAP_HARD_LEVEL_OFFER;
    // The hard level offer brings 5 tickets on top of the amount in its table entry.
    EXPECT_EQ(Player().Ticket() - before, pack.ticketAmount + (isHardOffer ? 5 : 0));
    EXPECT_THAT(TakeEvents(), Contains(pack.analyticEventId).Times(1));
    EXPECT_FALSE(Overlay().IsShowed());
  }
  EXPECT_TRUE(Player().IsBoughtStarterPack());
  EXPECT_TRUE(Player().Profile().IsNoAds);
  // The days of the three passes add up to 40 instead of replacing each other.
  EXPECT_EQ(Player().Profile().vipSubscriptionData->VipDays, 3 + 7 + 30);
  // Purchase tokens must not end up in the log.
  EXPECT_FALSE(WasLogged("token-"));
}

TEST_F(Purchases, ASecondVipPassCountsAsARenewal) {
  Buy("com.qelvo.vip3");
  EXPECT_THAT(TakeEvents(), ElementsAre("iap_vip_3", "purchase"));
  EXPECT_EQ(ParameterAs<VipContentType>(Screen(GUIName::GUI_VipSubscriptionPopupHandler).parameters),
            VipContentType::ActiveVipSuccess);
  Buy("com.qelvo.vip3");
  EXPECT_THAT(TakeEvents(), ElementsAre("iap_vip_3", "renew_VIP_iap_vip_3", "purchase", "paying_type=2"));
}

TEST_F(Purchases, AFailedPurchaseGrantsNothingAndClosesTheOverlay) {
  Order(kTenTickets);
  Press("Close");
  EXPECT_TRUE(WasLogged("reason: UserCancelled"));
  EXPECT_FALSE(Overlay().IsShowed());

  // The store refuses an unknown product before any dialog opens, so there is nothing to press.
  Order("com.qelvo.unknown");
  EXPECT_TRUE(WasLogged("reason: ProductUnavailable"));

  TheStore().behaviour = Behaviour::Fail;
  Buy(kTenTickets);
  EXPECT_TRUE(WasLogged("reason: PaymentDeclined"));
  EXPECT_FALSE(Overlay().IsShowed());

  // A new start must not find a failed purchase still waiting and grant it after all.
  Relaunch();
  StartStore();
  EXPECT_EQ(TicketsGained(), 0);
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(Purchases, WhatIsOwnedForGoodIsSoldOnceAndComesBackWhenThePreferencesAreLost) {
  Buy(kRemoveAdsBundle);
  Buy(ShopTicketConfigAsset::IAP_STARTER_PACK);
  const int gained = TicketsGained();
  Order(kRemoveAdsBundle);
  EXPECT_TRUE(WasLogged("reason: DuplicateTransaction"));
  EXPECT_EQ(TicketsGained(), gained);

  Relaunch();
  // The preferences go after the relaunch and before the store starts, so ownership can come only
  // from the store. The purchases return, but their tickets are not paid again.
  Preferences::DeleteAll();
  StartStore();
  EXPECT_TRUE(Player().IsRemovedAds());
  EXPECT_TRUE(Player().IsBoughtStarterPack());
  EXPECT_EQ(TicketsGained(), 0);
}

TEST_F(Purchases, ARestoreDoesNotPayTheHardLevelOfferAgain) {
  const int undos = Player().BoosterUndo();
  const int unscrews = Player().BoosterUnscrew();
  Buy(ShopTicketConfigAsset::IAP_HARD_LEVEL_OFFER);

  SceneObject& control = SceneObject::Create("Restore");
  auto& button = control.Add<Button>();
  bool isRestored = false;
  control.Add<IAPRestoreControl>().onTransactionsRestored.Add(
      &control, [&](bool success, const std::string&) { isRestored = success; });
  button.onClick.Raise();
  ASSERT_TRUE(RunUntil([&] { return isRestored; }));
  // Both ways to restore, the button and the check at start-up, run after the purchase, and the
  // grants must still be those of one sale.
  IAPService::Instance().CheckRestoreIAPData();

  EXPECT_EQ(TicketsGained(), 5);
  EXPECT_EQ(Player().BoosterUndo() - undos, 15);
  EXPECT_EQ(Player().BoosterUnscrew() - unscrews, 5);
}

TEST_F(Purchases, APurchaseIsPaidEvenWhenItsButtonIsGone) {
  // The completion listener belongs to the destroyed item, so the grant has to arrive by another
  // way than the button.
  DestroyNow(Order(kTenTickets).Object());
  Press("Buy");
  EXPECT_EQ(TicketsGained(), 10);
}

TEST_F(Purchases, AKillBeforeTheGrantIsMadeGoodAtTheNextStart) {
  Order(kTenTickets);
  // The purchase goes through but the game hears nothing of it, as if it were killed before the
  // answer.
  TheStore().behaviour = Behaviour::StaySilent;
  Press("Buy");
  ASSERT_EQ(TicketsGained(), 0);
  // The first start pays the 10 tickets and the second must not add to them.
  for (int start = 0; start < 2; ++start) {
    KillAndRelaunch();
    StartStore();
    EXPECT_EQ(TicketsGained(), 10);
  }
}

TEST_F(Purchases, AKillBetweenTheGrantAndItsConfirmationDoesNotPayTwice) {
  const Path ledger = folder.path / "store_ledger.json";
  std::string unconfirmed;
  Player().OnTicketChanged.Add(&Player(), [&](int) {
    // The listener runs between the grant and its confirmation, so this copy of the ledger still
    // holds the purchase as open. Writing it back later makes the store offer the same purchase
    // again.
    unconfirmed = *Files::Read(ledger);
    // Nothing of the purchase is on disk until all of it is.
    EXPECT_EQ(Files::Read(folder.path / "preferences.json").value_or("").find(kTenTickets),
              std::string::npos);
  });
  Buy(kTenTickets);
  Files::Write(ledger, unconfirmed);

  KillAndRelaunch();
  StartStore();
  EXPECT_EQ(TicketsGained(), 10);
  // The repeated purchase is recognised and not counted a second time, but it is still confirmed,
  // which takes it out of the ledger.
  EXPECT_EQ(Player().GetPurchaseCount(kTenTickets), 1);
  EXPECT_EQ(Files::Read(ledger)->find(kTenTickets), std::string::npos);
}

}  // namespace
}  // namespace pinfall
