#pragma once

#include "game/config/shop_ticket_config_asset.h"
#include "platform/store.h"

// What every buy button does around the store's own dialog.

namespace pinfall {

// Covers the game and silences it until the store answers. `pack` may be null.
void BeginCheckout(const ShopTicketItemData* pack);
void LogFailedCheckout(const Product& product, const PurchaseFailure& failure);

}  // namespace pinfall
