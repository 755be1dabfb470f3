/*
 * Decides how each named product is advertised and builds the parts that shop layouts share. A
 * look joins fixed titles, pictures and colours with amounts read from the catalogue. The buy
 * button is made in two layers: a store button that shows the price and celebrates a purchase, and
 * on top of it the wiring that hands the store's events to an item.
 */
#include "screens/shop/pack_layout.h"

#include <stdexcept>

#include <fmt/core.h>

#include "game/services/audio_controller.h"
#include "screens/shop/product_ids.h"
#include "screens/shop/vip_subscription_popup.h"

namespace pinfall {
namespace {

// A product that the catalogue lacks reads as an empty pack.
ShopTicketItemData PackOf(std::string_view productId) {
  const ShopTicketItemData* pack = ShopTicketConfigAsset::Load()->GetShopTicketItemData(productId);
  return pack ? *pack : ShopTicketItemData{};
}

PackLook LookOfPass(const ShopTicketItemData& pass, std::string_view picture, Hue hue, std::string tag) {
  // The values follow the order of the members of `PackLook`, so a member added in the middle
  // there shifts them.
  return {fmt::format("VIP {} DAYS", pass.vipDays),
          picture,
          hue,
          std::move(tag),
          VipPerks(),
          pass.ticketAmount,
          true};
}

}  // namespace

std::vector<Perk> VipPerks() {
  // The number of tickets follows the constant that the subscription popup declares; the other two
  // lines are fixed text.
  return {{"icons/ticket", fmt::format("{} tickets a day", VipSubscriptionPopup::DAILY_TICKET_BONUS)},
          {"icons/clock_added", "30% more time"},
          {"icons/no_ads", "No ad breaks"}};
}

PackLook LookOfPack(std::string_view productId) {
  const ShopTicketItemData pack = PackOf(productId);
  const Perk tickets{"icons/ticket", fmt::format("{} tickets", pack.ticketAmount)};
  const Perk noBreaks{"icons/no_ads", "No ad breaks"};
  const Perk noBanner{"icons/no_ads", "No banners"};

  if (productId == ProductIds::kVip3) return LookOfPass(pack, "shop/vip_3", Hue::Teal, "");
  if (productId == ProductIds::kVip7) return LookOfPass(pack, "shop/vip_7", Hue::Blue, "");
  if (productId == ProductIds::kVip30) return LookOfPass(pack, "shop/vip_30", Hue::Violet, "BEST VALUE");
  // This look sets no tickets, so its amount stays 0, unlike that of the bundle.
  if (productId == ProductIds::kRemoveAds)
    return {
        "NO ADS", "shop/remove_ads", Hue::Blue, "", {noBreaks, noBanner, {"icons/check", "Yours for good"}}};
  if (productId == ProductIds::kRemoveAdsBundle) {
    return {"NO ADS BUNDLE", "shop/remove_ads_bundle",      Hue::Violet,
            "GREAT DEAL",    {tickets, noBreaks, noBanner}, pack.ticketAmount};
  }
  if (productId == ProductIds::kStarterPack) {
    return {"STARTER PACK",
            "shop/starter_pack",
            Hue::Orange,
            "ONCE ONLY",
            {tickets, {"icons/booster_hammer", "For any booster"}},
            pack.ticketAmount};
  }
  // Ticket packs end up here too: only the six products named above have a look.
  throw std::invalid_argument(fmt::format("'{}' has no look", productId));
}

void AddPerks(SceneObject& parent, const std::vector<Perk>& perks, const TextStyle& style, Vec2 at,
              Vec2 size) {
  // The column adds no gap, so the height of a line alone sets the distance between lines.
  SceneObject& column = AddColumn(parent, "Perks", 0, {at});
  for (const Perk& perk : perks) {
    SceneObject& line = AddRect(column, "Perk", {.size = size});
    // For a line of 480 by 74 the icon is centred at -203, in a square at the left end. The indent
    // is 88.8, so the text is centred at 44.4 and 391.2 wide, and ends exactly at the line's right
    // edge of 240.
    AddIcon(line, "Icon", perk.icon, {(size.y - size.x) / 2, 0}, size.y * 0.92f);
    const float indent = size.y * 1.2f;
    AddText(line, "Text", perk.text, Aligned(style, HorizontalAlign::Left),
            {{indent / 2, 0}, {size.x - indent, size.y}});
  }
}

SceneObject& AddShowpiece(SceneObject& parent, std::string_view picture, Vec2 at, float size) {
  SceneObject& stand = AddRect(parent, "Showpiece", {at, {size, size}});
  // The rays reach beyond the stand: at a size of 480 they measure 624, while the picture bobs by
  // 9.6.
  AddSunburst(stand, {}, size * 1.3f);
  AddBob(AddIcon(stand, "Picture", picture, {}, size).Object(), size * 0.02f);
  AddSparkles(stand, {}, {size, size * 0.8f});
  return stand;
}

IAPButton& AddStoreButton(SceneObject& parent, std::string_view productId, const Place& place) {
  Button& button =
      AddTextButton(parent, BuyButtonName(productId), PackOf(productId).price, Hue::Green, place);
  IAPButton& store = button.Object().Add<IAPButton>();
  store.productId = productId;
  ParticleSystem& stars = AddStarBurst(button.Object());
  // The stars sit on the button's own object, so the reference held by the listener lasts as long
  // as the button does.
  store.onPurchaseComplete.Add(&stars, [&stars](const Product&) {
    stars.Play();
    AudioController::TryPlaySFX(SoundName::reward_claim);
  });
  return store;
}

Button& AddBuyButton(IAPItem& item, std::string_view productId, const Place& place) {
  IAPButton& store = AddStoreButton(item.Object(), productId, place);
  // Both handles must be set before the item is bound: `BindItems` finds the entry through the
  // store button's product, and `IAPItem::Init` uses both unchecked.
  item.iapButton = store;
  item.btn = store.Object().Require<Button>();
  ListenToStore(item, store);
  return *item.btn;
}

}  // namespace pinfall
