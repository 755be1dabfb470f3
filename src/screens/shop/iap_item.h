#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/config/shop_ticket_config_asset.h"
#include "platform/iap_button.h"

namespace pinfall {

// One pack on sale: it shows the price and starts the purchase. Whatever shows it must `Init` it.
class IAPItem : public Component {
 public:
  // Raised after the pack has been granted.
  Event<IAPItem&, const Product&> OnPurchaseSuccess;

  Handle<Text> priceTxt;
  Handle<Button> btn;
  // On the same object as `btn`.
  Handle<IAPButton> iapButton;

  // Empty without a store button.
  std::string ProductId() const { return iapButton ? iapButton->productId : std::string(); }
  // Null until the item is bound.
  const ShopTicketItemData* Data() const { return data; }

  // Binds the item to an entry of the catalogue, as often as one likes. Null leaves it as it is.
  virtual void Init(const ShopTicketItemData* entry);
  void OnBuyClick();
  // Presses the button from code.
  void CodelessBuy();

  // The store button's events.
  virtual void OnProductFetched(const Product& product);
  void OnProductPurchased(const Product& product);
  void OnProductPurchaseFailed(const Product& product, const PurchaseFailure& failure);

 private:
  const ShopTicketItemData* data = nullptr;
};

// Binds each item to the entry of its own product, and tells `owner` when one is bought.
template <class Owner>
void BindItems(const std::vector<Handle<IAPItem>>& items, const ShopTicketConfigAsset& catalogue,
               Owner& owner) {
  for (IAPItem& item : Alive(items)) {
    const ShopTicketItemData* entry = catalogue.GetShopTicketItemData(item.ProductId());
    if (!entry) continue;
    item.Init(entry);
    item.OnPurchaseSuccess.Add(&owner, &Owner::OnPurchaseSuccess);
  }
}

}  // namespace pinfall
