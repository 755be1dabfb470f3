#pragma once

#include <string>
#include <string_view>

#include "screens/shop/hard_level_offer.h"
#include "screens/shop/iap_item.h"
#include "screens/shop/product_ids.h"
#include "screens/shop/shop_ticket_manager.h"
#include "screens/shop/ticket_panel.h"

// The parts of the shop that other screens embed. Each component is on its widget's own object, so that
// hiding the object hides it all. A place without a size gets the usual one.

namespace pinfall {

inline constexpr Vec2 kTicketPanelSize{290, 80};
// A banner can be from 860 to 1020 wide. Its tag stands 30 above it.
inline constexpr Vec2 kOfferBannerSize{900, 290};
inline constexpr Vec2 kOfferButtonSize{150, 160};

// The balance with its "AddTickets" button. `location` is "home" or "ingame".
TicketPanel& AddTicketPanel(SceneObject& parent, std::string location, const Place& place = {});

// A banner that sells one of `ProductIds`.
IAPItem& AddOfferBanner(SceneObject& parent, std::string_view productId, const Place& place = {});
HardLevelOffer& AddHardLevelOffer(SceneObject& parent, const Place& place = {});

// The home's buttons "StarterPack", "RemoveAds" and "Vip", each of which goes when it has nothing to sell.
SceneObject& AddStarterPackButton(SceneObject& parent, const Place& place = {});
SceneObject& AddRemoveAdsButton(SceneObject& parent, const Place& place = {});
SceneObject& AddVipButton(SceneObject& parent, const Place& place = {});

// Makes `root`, which fills the canvas, the home's shop tab with a backdrop of its own.
ShopTicketManager& BuildTicketShop(SceneObject& root);

}  // namespace pinfall
