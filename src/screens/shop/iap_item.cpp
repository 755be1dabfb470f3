/*
 * Ties a shop item to a catalogue entry and takes its purchase from the press to the event its
 * owner hears. Binding comes first, since the checkout is begun with the entry kept there.
 */
#include "screens/shop/iap_item.h"

#include "engine/core/log.h"
#include "game/services/iap_service.h"
#include "screens/shop/checkout.h"
#include "screens/shop/product_ids.h"

namespace pinfall {

void IAPItem::Init(const ShopTicketItemData* entry) {
  if (!entry) return;
  // Only the pointer is kept, so the entry must outlive the item.
  data = entry;
  if (priceTxt) priceTxt->text = entry->price;
  if (const Product* product = IAPService::Instance().GetProduct(entry->packageId))
    OnProductFetched(*product);
  iapButton->productId = entry->packageId;
  btn->Object().name = BuyButtonName(entry->packageId);
  btn->onClick.Add(this, &IAPItem::OnBuyClick);
}

void IAPItem::OnBuyClick() { BeginCheckout(data); }

void IAPItem::CodelessBuy() {
  // Raising the click runs the button's other listeners too, such as a popup's analytics.
  if (btn) Guarded([this] { btn->onClick.Raise(); });
}

void IAPItem::OnProductFetched(const Product& product) {
  if (priceTxt) priceTxt->text = product.localizedPriceString;
}

void IAPItem::OnProductPurchased(const Product& product) {
  IAPService::Instance().ProductPurchased(product);
  OnPurchaseSuccess.Raise(*this, product);
}

void IAPItem::OnProductPurchaseFailed(const Product& product, const PurchaseFailure& failure) {
  LogFailedCheckout(product, failure);
}

}  // namespace pinfall
