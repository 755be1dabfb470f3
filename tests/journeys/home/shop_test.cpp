/*
 * Buys the shop's products through the interface and checks what the player gets for them. An
 * opener brings a product's button into reach, Buy presses it and confirms in the local store's
 * dialog, and ExpectGranted compares the profile and the analytics with the product's pack. These
 * checks count from a player who has bought nothing, so ArriveAfresh has to come before each
 * purchase. The last two tests cover purchases that don't go through and removed ads that the
 * store gives back.
 */
#include "framework/gui/gui_manager_base.h"
#include "game/screens/gui_name.h"
#include "game/services/iap_service.h"
#include "journeys/home/home_test.h"
#include "platform/local/local_store.h"
#include "platform/platform.h"

namespace pinfall {
namespace {

using testing::Contains;

constexpr int kTicketsAtFirst = 100;
constexpr float kSwipe = 320;

class ShopTest : public HomeTest {
 protected:
  ShopTest() { profile.ticket = kTicketsAtFirst; }

  // A player who has bought nothing, on any machine.
  void ArriveAfresh() {
    // The game quits first, so that it isn't using the two files while they are removed. A ledger
    // left behind would give old purchases back, and old analytics would spoil the counts of
    // exactly one event.
    Quit();
    for (const char* file : {"store_ledger.json", "analytics.jsonl"})
      std::filesystem::remove(options.dataFolder / file);
    Arrive();
  }

  // Swipes the shop's list up, and then down, until the control can be pressed.
  void ScrollTo(std::string_view name) {
    // The finger moves from 1100 up to 780 in steps of 40, at most eight times, and then down to
    // 1420 as often. Both loops end as soon as the control can be pressed. If it never can,
    // nothing is reported here, and it is the next Click that has to find it missing.
    for (const float direction : {-1.0f, 1.0f}) {
      for (int swipe = 0; swipe < 8 && !CanClick(name); ++swipe) {
        game->PointerDown({540, 1100});
        for (float y = 0; y <= kSwipe; y += 40) {
          game->PointerMove({540, 1100 + direction * y});
          game->Step();
        }
        game->PointerUp();
        game->Wait(0.6);
      }
    }
  }
  static std::string ButtonOf(std::string_view productId) {
    // "com.qelvo.vip7" gives "Buy vip7". An id without a dot is used whole, because npos + 1 wraps
    // round to 0.
    return "Buy " + std::string(productId.substr(productId.rfind('.') + 1));
  }
  // Presses the product's button and the store dialog's.
  void Buy(std::string_view productId) {
    Click(ButtonOf(productId));
    Click("Buy");
    // The overlay stands for as long as the purchase is under way, so its end means that the store
    // has answered.
    Await("the purchase", [] { return !IsOpen("LoadingOverlay"); }, 5);
    game->Wait(0.5);
  }

  static const ShopTicketItemData& Pack(std::string_view productId) {
    // The product has to be in the config, since the result of the lookup is dereferenced
    // unchecked.
    return *IAPService::Instance().shopTicketConfigAsset->GetShopTicketItemData(std::string(productId));
  }
  // That it paid what its pack says, and only that.
  void ExpectGranted(std::string_view productId, std::string_view place) {
    // The expectations come from the pack itself, so changed amounts need no change here. A pass
    // with VIP days also counts as removed ads, even where the pack's own removeAds is false.
    const ShopTicketItemData& pack = Pack(productId);
    const std::string id(productId);
    EXPECT_EQ(Player().Ticket() - kTicketsAtFirst, pack.ticketAmount) << id << " from " << place;
    EXPECT_EQ(Player().IsVipSubscription(), pack.vipDays > 0) << id << " from " << place;
    EXPECT_EQ(Player().IsRemovedAds(), pack.removeAds || pack.vipDays > 0) << id << " from " << place;
    EXPECT_EQ(Player().IsBoughtStarterPack(), id == ShopTicketConfigAsset::IAP_STARTER_PACK) << id;
    EXPECT_EQ(CountEvents(pack.analyticEventId), 1) << id << " from " << place;
    EXPECT_THAT(AnalyticsEvents(), Contains("purchase").Times(1)) << id << " from " << place;
  }
};

TEST_F(ShopTest, EveryProductIsSoldWhereverItIsOfferedAndGrantsItsPack) {
  using Opener = std::function<void(const std::string& button)>;
  const Opener shop = [this](const std::string& button) {
    Click("Shop");
    ScrollTo(button);
  };
  // Makes an opener for a button on the home that leads to a popup. The string views are captured
  // by value but don't own their text, so they must be given literals, as they are below.
  const auto home = [this](std::string_view button, std::string_view popup) {
    return [this, button, popup](const std::string&) {
      Click(button);
      AwaitScreen(popup);
      game->Wait(1);
    };
  };
  // It shows one pass, drawn at random.
  const Opener promotion = [this](const std::string& button) {
    // Hides and shows the promotion until the wanted pass is drawn, at most 30 times. If it is
    // drawn at once, the loop doesn't run at all.
    for (int draw = 0; draw < 30 && !CanClick(button); ++draw) {
      Gui::Hide(GUIName::GUI_VipSubPromotePopupHandler);
      game->Wait(0.5);
      Gui::Show(GUIName::GUI_VipSubPromotePopupHandler, {});
      game->Wait(1);
    }
  };
  const struct {
    std::string_view place;
    Opener open;
    std::vector<std::string_view> products;
  } places[] = {
      {"the shop",
       shop,
       {"com.qelvo.ticketpack1", "com.qelvo.ticketpack2", "com.qelvo.ticketpack3", "com.qelvo.ticketpack4",
        "com.qelvo.ticketpack5", "com.qelvo.ticketpack6", "com.qelvo.vip3", "com.qelvo.vip7",
        "com.qelvo.vip30", "com.qelvo.removeads", "com.qelvo.removeadsbundle"}},
      {"the shop's starter pack",
       [this](const std::string&) {
         Click("Shop");
         Click("StarterPack");
         AwaitScreen("StarterPackPopup");
         game->Wait(1);
       },
       {"com.qelvo.starterpack"}},
      {"the starter pack button", home("StarterPack", "StarterPackPopup"), {"com.qelvo.starterpack"}},
      {"the no-ads button",
       home("RemoveAds", "RemoveAdsPopup"),
       {"com.qelvo.removeads", "com.qelvo.removeadsbundle"}},
      {"the VIP button", [this](const std::string&) { Click("Vip"); }, {"com.qelvo.vip30"}},
      {"the ticket popup",
       home("AddTickets", "PopupTicket"),
       {"com.qelvo.ticketpack1", "com.qelvo.ticketpack2", "com.qelvo.ticketpack3", "com.qelvo.ticketpack4",
        "com.qelvo.ticketpack5", "com.qelvo.ticketpack6"}},
      {"the VIP promotion", promotion, {"com.qelvo.vip3", "com.qelvo.vip7", "com.qelvo.vip30"}},
  };
  for (const auto& [place, open, products] : places) {
    for (const std::string_view product : products) {
      // A fresh player for each product keeps purchases apart: after a VIP pass, for example, the
      // offers to remove ads would be gone.
      ArriveAfresh();
      game->Wait(1);
      open(ButtonOf(product));
      Buy(product);
      ExpectGranted(product, place);
    }
  }
}

TEST_F(ShopTest, ACancelledOrFailedPurchaseGrantsNothingAndASilentStoreEndsAtTheTimeOut) {
  // Succeed with "Close" is the player cancelling in the store's dialog. StaySilent presses
  // nothing further, and its wait of 40 has to outlast the purchase's time out.
  const struct {
    Behaviour behaviour;
    const char* press;
    double wait;
  } cases[] = {
      {Behaviour::Succeed, "Close", 1},
      {Behaviour::Fail, "Buy", 1},
      {Behaviour::StaySilent, nullptr, 40},
  };
  for (const auto& [behaviour, press, wait] : cases) {
    ArriveAfresh();
    Click("Shop");
    // Set after the arrival, on the store that the running game uses.
    Platform::Get<Store, LocalStore>().behaviour = behaviour;
    Click("Buy ticketpack1");
    if (press) Click(press);
    game->Wait(wait);
    EXPECT_FALSE(IsOpen("LoadingOverlay")) << static_cast<int>(behaviour);
    EXPECT_EQ(Player().Ticket(), kTicketsAtFirst) << static_cast<int>(behaviour);
    // A purchase that came to nothing must leave the product on sale.
    EXPECT_TRUE(CanClick("Buy ticketpack1")) << static_cast<int>(behaviour);
  }
}

TEST_F(ShopTest, RemovedAdsTakeAwayTheBannerAndWhatSellsThemAndComeBackFromTheStore) {
  for (const std::string_view product : {"com.qelvo.vip7", "com.qelvo.removeads"}) {
    ArriveAfresh();
    game->Wait(kAdsStartSeconds);
    Click("Shop");
    game->Wait(0.5);
    // Without a banner beforehand, its absence after the purchase would prove nothing, so the test
    // stops here.
    ASSERT_TRUE(Shows("Test banner"));
    ScrollTo(ButtonOf(product));
    Buy(product);
    // Where the purchase leaves a "PlayAsVip" button on screen, that is the way on; otherwise
    // pressing the shop's tab again does no harm.
    Click(CanClick("PlayAsVip") ? "PlayAsVip" : "Shop");
    game->Wait(0.5);
    EXPECT_FALSE(Shows("Test banner")) << product;
    EXPECT_FALSE(CanClick("Buy removeads") || Shows("NO ADS")) << product;
    Click("Home");
    EXPECT_FALSE(CanClick("RemoveAds")) << product;
  }

  // The preferences are lost, and the store still knows what was bought for good.
  profile = {};
  profile.isNewUser = false;
  profile.dailyBonusLastClaimDay = 0;
  // Arrive and not ArriveAfresh, so the ledger stays. It holds only the removed ads of the loop's
  // second turn, because the first turn's VIP pass went when the ledger was deleted between the
  // two. That is why the ads are gone here but the player is no VIP.
  Arrive();
  // Gives the banner the time in which it would otherwise have come up.
  game->Wait(kAdsStartSeconds);
  EXPECT_TRUE(Player().IsRemovedAds());
  EXPECT_FALSE(Player().IsVipSubscription());
  EXPECT_FALSE(CanClick("RemoveAds"));
  Click("Shop");
  game->Wait(0.5);
  EXPECT_FALSE(Shows("Test banner") || Shows("NO ADS"));
}

}  // namespace
}  // namespace pinfall
