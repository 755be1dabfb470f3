/*
 * Builds the shop tab as one scrolling column over a backdrop, with its sections in the order of
 * the calls in `BuildTicketShop`. The helpers take the list's content object and append rows to
 * it. Ticket cards and offer banners also go into the shop component's `items`, so that component
 * must exist before they are built. The fascia and awning are added last, to the root rather than
 * the list, so they stay put while it scrolls.
 */
#include "screens/shop/free_ticket_controller.h"
#include "screens/shop/offer_buttons.h"
#include "screens/shop/pack_layout.h"
#include "screens/shop/shop_widgets.h"

namespace pinfall {
namespace {

constexpr float kListWidth = 980;
constexpr Place kBanner{.size = {kListWidth, kOfferBannerSize.y}};
// What the home's counters and its tab bar cover.
constexpr float kTopBar = 190;
constexpr float kBottomBar = 290;
// The list passes under the awning's scallops.
constexpr float kAwningHeight = 184;
constexpr float kAwningTop = 130;
// 130 + 184 - 80 = 234, so the last 80 units of the awning, which ends at 314, overlap the top of
// the list.
constexpr float kListTop = kAwningTop + kAwningHeight - 80;

SceneObject& AddHeading(SceneObject& list, std::string title) {
  // The title is copied for the object's name here and moved into the text below, so this order
  // matters.
  SceneObject& heading = AddRect(list, title, {.size = {kListWidth, 80}});
  // Each rule runs from 245 to 485 off the centre, inside the half width of 490 and clear of the
  // text, which ends at 230.
  for (const float side : {-1.0f, 1.0f})
    AddCapsule(heading, "Rule", kWhite.WithAlpha(0.35f), {{side * 365, 0}, {240, 10}});
  AddText(heading, "Text", std::move(title), OutlinedText(58), {.size = {460, 80}});
  return heading;
}

SceneObject& AddFreeTicket(SceneObject& list) {
  SceneObject& title = AddHeading(list, "DAILY GIFT");
  SceneObject& plate = AddPlate(list, "FreeTickets", Hue::Teal, kBanner).Object();
  FreeTicketController& widget = plate.Add<FreeTicketController>();
  widget.freeTicketTitle = title;
  const Image& picture = DecorateBanner(
      plate, {.title = "FREE TICKET",
              .picture = "shop/free_ticket",
              .hue = Hue::Teal,
              .perks = {{"icons/ticket", "1 ticket for a video"}, {"icons/calendar", "Twice a day"}}});
  widget.iconTicket = picture.Object();

  Button& claim = AddIconTextButton(plate, "FreeTicket", "icons/video", "FREE", Hue::Orange, kBannerButton);
  AddPulse(claim.Object());
  claim.onClick.Add(&widget, &FreeTicketController::OnClaimClick);
  widget.claimButton = claim.Object();

  const IconLabelled countdown =
      AddCounter(plate, "Countdown", "icons/clock", "", {kBannerButton.at, {240, 80}, kBannerButton.anchor});
  widget.countdown = countdown.object;
  widget.countdownText = countdown.text;
  return plate;
}

void AddStarterPackBanner(SceneObject& list) {
  const PackLook look = LookOfPack(ProductIds::kStarterPack);
  SceneObject& plate = AddPlate(list, "StarterPackBanner", look.hue, kBanner).Object();
  DecorateBanner(plate, look);
  StarterPackButton& starter = plate.Add<StarterPackButton>();
  starter.location = "shop";
  AddTextButton(plate, "StarterPack", "VIEW", Hue::Green, kBannerButton)
      .onClick.Add(&starter, &StarterPackButton::OnClicked);
}

void AddTicketPacks(SceneObject& list, ShopTicketManager& shop) {
  AddHeading(list, "TICKETS");
  // The two gaps between three columns share what the cards leave of the 980, so the grid fills
  // the list's width.
  shop.contentRoot = AddGrid(list, "TicketPacks", 3, {(kListWidth - 3 * kTicketCardSize.x) / 2, 36});
  for (int index = 0; index < ShopTicketManager::kTicketPacks; ++index) {
    // An index that has no pack in the config adds no card.
    if (const ShopTicketItemData* pack = shop.shopTicketConfigAsset->GetShopTicketItemData(index))
      shop.items.emplace_back(BuildTicketCard(shop.contentRoot->AddChild(pack->packageId), pack->packageId));
  }
}

void AddRestoreButton(SceneObject& list) {
  SceneObject& button = AddLinkButton(list, "Restore", "Restore purchases", kWhite).Object();
  button.Add<IAPRestoreControl>().onTransactionsRestored.Add(&button.Add<IAPRestoreButton>(),
                                                             &IAPRestoreButton::OnTransactionsRestored);
}

void AddAwning(SceneObject& root) {
  AddBlocker(root, "Fascia", DeepColor(Hue::Red), {{0, 0}, {0, kTopBar}, {{0, 1}, {1, 1}}, {0.5f, 1}});
  AddImage(root, "Awning", "ui/awning", {{0, -kAwningTop}, {0, kAwningHeight}, {{0, 1}, {1, 1}}, {0.5f, 1}})
      .drawMode = DrawMode::Tiled;
}

}  // namespace

ShopTicketManager& BuildTicketShop(SceneObject& root) {
  AddBackdrop(root, Color::Hex(0x2b8aa0), Color::Hex(0x173f5c));
  ShopTicketManager& shop = root.Add<ShopTicketManager>();
  // The rect is 290 + 234 = 524 shorter than the root and its centre is (290 - 234) / 2 = 28
  // higher, which leaves 290 free at the bottom and 234 at the top.
  shop.scroll = AddScrollGrid(root, "List", 1, {0, 30},
                              {{0, (kBottomBar - kListTop) / 2}, {0, -kBottomBar - kListTop}, Anchor::kFill});
  SceneObject& list = shop.scroll->content->Object();
  list.Require<LayoutGroup>().padding.y = 90;

  AddStarterPackBanner(list);
  shop.freeTicket = AddFreeTicket(list);
  AddTicketPacks(list, shop);

  AddHeading(list, "NO ADS").Add<HideWhenRemoveAds>();
  // The heading and both banners each carry the component, as they are separate rows with no
  // parent of their own to hide.
  for (const std::string_view pack : {ProductIds::kRemoveAdsBundle, ProductIds::kRemoveAds})
    shop.items.emplace_back(AddOfferBanner(list, pack, kBanner))->Object().Add<HideWhenRemoveAds>();

  AddHeading(list, "VIP PASSES");
  for (const std::string_view pass : {ProductIds::kVip30, ProductIds::kVip7, ProductIds::kVip3})
    shop.items.emplace_back(AddOfferBanner(list, pass, kBanner));

  AddRestoreButton(list);
  AddAwning(root);
  return shop;
}

}  // namespace pinfall
