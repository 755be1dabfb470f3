#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screens/kit/kit.h"
#include "screens/shop/shop_items.h"
#include "screens/shop/ticket_panel.h"

// What the shop's own layouts share.

namespace pinfall {

inline constexpr Vec2 kTicketCardSize{300, 410};

struct Perk {
  std::string_view icon;
  std::string text;
};

// How a pack is advertised. Its amounts are the catalogue's.
struct PackLook {
  std::string title;
  std::string_view picture;
  Hue hue = Hue::Blue;
  // May be empty.
  std::string tag;
  std::vector<Perk> perks;
  int tickets = 0;
  bool isVipPass = false;
};
// For one of `ProductIds`; throws for any other.
PackLook LookOfPack(std::string_view productId);
// What every VIP pass gives while it runs.
std::vector<Perk> VipPerks();

// Lines of an icon and its text, `size.y` apart, centred on `at`.
void AddPerks(SceneObject& parent, const std::vector<Perk>& perks, const TextStyle& style, Vec2 at,
              Vec2 size);
// A product's picture, floating in front of rays.
SceneObject& AddShowpiece(SceneObject& parent, std::string_view picture, Vec2 at, float size);

// A green button that buys the product and shows its price.
IAPButton& AddStoreButton(SceneObject& parent, std::string_view productId, const Place& place);
// Hands a store button's events to an `IAPItem` or a `HardLevelOffer`.
template <class Seller>
void ListenToStore(Seller& seller, IAPButton& store) {
  seller.priceTxt = LabelOf(store.Object().Require<Button>());
  store.onProductFetched.Add(&seller, &Seller::OnProductFetched);
  store.onPurchaseComplete.Add(&seller, &Seller::OnProductPurchased);
  store.onPurchaseFailed.Add(&seller, &Seller::OnProductPurchaseFailed);
}
// Gives an item its store button, on the item's object.
Button& AddBuyButton(IAPItem& item, std::string_view productId, const Place& place);

// Fills a banner's plate with the picture, the title, the perks and the tag. Its right end stays free for a
// button at `kBannerButton`.
Image& DecorateBanner(SceneObject& plate, const PackLook& look);
inline constexpr Place kBannerButton{{-150, 104}, {250, 124}, Anchor::kBottomRight};

// Makes `root` a card that is bound to a ticket pack later.
ShopTicketItem& BuildTicketCard(SceneObject& root, std::string_view productId);
// A ticket panel without its button.
TicketPanel& AddTicketBalance(SceneObject& parent, const Place& place);

}  // namespace pinfall
