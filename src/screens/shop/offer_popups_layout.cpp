/*
 * Builds the object trees of four popups: the ticket packs, the removal of ads, the starter pack
 * and the VIP promotion. Each builder makes the frame, puts the view component on the root and
 * then fills the view's handles with the parts it adds. The offer popups collect their items in
 * `iapItems`, which is what `OfferPopup::Show` binds to the catalogue. The ticket popup leaves its
 * cards to a `ShopTicketManager` instead.
 */
#include <fmt/core.h>

#include "screens/screen_templates.h"
#include "screens/shop/offer_popups.h"
#include "screens/shop/pack_layout.h"
#include "screens/shop/shop_widgets.h"

namespace pinfall {
namespace {

// The shop's cards, a little smaller, so that the popup keeps its close button clear of a narrow window's
// edge.
constexpr float kTicketGridScale = 0.93f;

void BuildTickets(SceneObject& root) {
  const PopupParts popup = AddPopup(root, {.title = "TICKETS", .size = {970, 1250}, .hue = Hue::Orange});
  PopupTicket& view = root.Add<PopupTicket>();
  popup.close->onClick.Add(&view, &PopupTicket::OnCloseBtnClicked);
  AddText(popup.frame, "Note", "Tickets pay for boosters", Aligned(PlainText(46), HorizontalAlign::Left),
          {{-140, 440}, {600, 70}});
  AddTicketBalance(popup.frame, {{315, 440}, {250, 80}});

  SceneObject& grid = AddGrid(popup.frame, "TicketPacks", 3, {8, 36}, {{0, -95}});
  grid.SetLocalScale(kTicketGridScale);
  view.manager = grid.Add<ShopTicketManager>();
  view.manager->contentRoot = grid;
  // Only a recipe for a card: the manager instantiates it once for each pack and binds the copy to
  // its entry.
  view.manager->itemTemplate = {"ShopTicketItem", [](SceneObject& card) { BuildTicketCard(card, ""); }};
}

void BuildRemoveAds(SceneObject& root) {
  const PopupParts popup = AddPopup(root, {.title = "REMOVE ADS", .size = {970, 1380}, .hue = Hue::Red});
  RemoveAdsPopup& view = root.Add<RemoveAdsPopup>();
  popup.close->onClick.Add(&view, &RemoveAdsPopup::OnCloseBtnClicked);
  AddShowpiece(popup.frame, "icons/no_ads", {0, 420}, 280);
  AddText(popup.frame, "Headline", "Play without interruptions!", PlainText(58), {{0, 205}, {860, 80}});
  AddText(popup.frame, "Note", "Videos for rewards are still yours to choose",
          PlainText(36, Palette::kSoftInk), {{0, 140}, {860, 50}});

  IAPItem& bundle = AddOfferBanner(popup.frame, ProductIds::kRemoveAdsBundle, {{0, -95}});
  // A second listener beside the item's own, which is added when the item is bound. This one only
  // logs the press.
  bundle.btn->onClick.Add(&view, &RemoveAdsPopup::OnRemoveAdBundleClicked);
  IAPItem& pack = AddOfferBanner(popup.frame, ProductIds::kRemoveAds, {{0, -430}});
  pack.btn->onClick.Add(&view, &RemoveAdsPopup::OnRemoveAdPackClicked);
  // An item missing here would not be bound, and buying it would not close the popup. The order is
  // free, because each item finds its entry by its product.
  view.iapItems = {pack, bundle};
}

void BuildStarterPack(SceneObject& root) {
  const PackLook look = LookOfPack(ProductIds::kStarterPack);
  const PopupParts popup = AddPopup(root, {.title = look.title, .size = {900, 1220}, .hue = look.hue});
  StarterPackPopup& view = root.Add<StarterPackPopup>();
  popup.close->onClick.Add(&view, &StarterPackPopup::OnCloseBtnClicked);
  AddShowpiece(popup.frame, look.picture, {0, 240}, 520);

  SceneObject& well = AddWell(popup.frame, "Well", {{0, -190}, {700, 270}}).Object();
  // The amount comes from the catalogue by way of the look, so this popup needs no change when the
  // pack does.
  AddIconText(well, "Amount", "icons/ticket", fmt::format("x{}", look.tickets), OutlinedText(110, look.hue),
              {0, 30});
  AddText(well, "Note", "Spend them on any booster", PlainText(42, Palette::kSoftInk), {{0, -84}, {640, 56}});
  AddTag(well, "Tag", look.tag, {{-110, 0}, {260, 0}, Anchor::kTopRight}).object.SetLocalAngle(-6);

  // The item gets an object of its own under the frame, and its buy button becomes a child of
  // that.
  IAPItem& item = AddRect(popup.frame, "Item").Add<IAPItem>();
  AddPulse(AddBuyButton(item, ProductIds::kStarterPack, {{0, -440}}).Object());
  view.iapItems = {item};
}

// Answers the link to the shop.
Button& AddPromotedPass(VipSubscriptionPromotePopup& view, SceneObject& frame, std::string_view productId) {
  // A copy, because a line is added to its perks below.
  PackLook look = LookOfPack(productId);
  // Each call appends one pack, so the order of the calls decides the index that
  // `VipSubscriptionPromotePopup::Show` picks by.
  SceneObject& pass = *view.packRoot.emplace_back(AddRect(frame, std::string(productId)));
  AddShowpiece(pass, look.picture, {0, 360}, 480);
  AddText(pass, "Headline", look.title, OutlinedText(76, look.hue), {{0, 85}, {740, 100}});
  // The perks of a pass name only what it gives while it runs, so the tickets paid out at once go
  // in front. That makes four lines of 74, or 296 in all, which fit the well's height of 330.
  look.perks.insert(look.perks.begin(), {"icons/gift", fmt::format("{} tickets now", look.tickets)});
  AddPerks(AddWell(pass, "Well", {{0, -145}, {700, 330}}).Object(), look.perks, PlainText(46), {}, {480, 74});

  // Every pass is listed, also those that stay hidden, so whichever one is drawn has been bound.
  IAPItem& item = *view.iapItems.emplace_back(pass.Add<ShopVipPassItem>());
  AddPulse(AddBuyButton(item, productId, {{0, -420}}).Object());
  return AddLinkButton(pass, "SeeInShop", "See all passes", Palette::kSoftInk, {{0, -555}});
}

void BuildVipPromotion(SceneObject& root) {
  const PopupParts popup = AddPopup(root, {.title = "BECOME A VIP", .size = {900, 1380}, .hue = Hue::Violet});
  VipSubscriptionPromotePopup& view = root.Add<VipSubscriptionPromotePopup>();
  // The view adds the listeners for these four buttons in its `Start`, which uses the handles
  // unchecked, so all of them must be filled in here.
  view.btnClose = popup.close;
  // Shortest pass first, to match the pack indices of the promotions: 0, 1 and 2 for 3, 7 and 30
  // days.
  view.btn3Day = AddPromotedPass(view, popup.frame, ProductIds::kVip3);
  view.btn7Day = AddPromotedPass(view, popup.frame, ProductIds::kVip7);
  view.btn30Day = AddPromotedPass(view, popup.frame, ProductIds::kVip30);
}

}  // namespace

// The builders are handed over here, not run.
Template PopupTicketTemplate() { return {"PopupTicket", BuildTickets}; }
Template RemoveAdsPopupTemplate() { return {"RemoveAdsPopup", BuildRemoveAds}; }
Template StarterPackPopupTemplate() { return {"StarterPackPopup", BuildStarterPack}; }
Template VipSubscriptionPromotePopupTemplate() { return {"VipSubscriptionPromotePopup", BuildVipPromotion}; }

}  // namespace pinfall
