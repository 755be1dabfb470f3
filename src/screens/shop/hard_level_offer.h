#pragma once

#include <memory>

#include "engine/ui/text.h"
#include "game/config/shop_ticket_config_asset.h"
#include "platform/store.h"

namespace pinfall {

// Tickets and boosters for a player who is stuck, in the amounts of the remote configuration.
class HardLevelOffer : public Component {
 public:
  // Raised after the offer has been granted.
  Event<const Product&> OnPurchaseSuccess;

  std::shared_ptr<ShopTicketConfigAsset> shopTicketConfigAsset = ShopTicketConfigAsset::Load();
  Handle<Text> priceTxt;
  Handle<Text> ticketTxt;
  Handle<Text> unscrewTxt;
  Handle<Text> undoTxt;

  // Fills in the price and the amounts.
  void Init();
  void OnBuyClick();

  // The store button's events.
  void OnProductFetched(const Product& product);
  void OnProductPurchased(const Product& product);
  void OnProductPurchaseFailed(const Product& product, const PurchaseFailure& failure);

 private:
  void Start() override { Init(); }

  const ShopTicketItemData* data = nullptr;
};

}  // namespace pinfall
