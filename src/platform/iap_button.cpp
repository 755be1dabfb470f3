/*
 * Connects buttons in a scene to the store. A click starts a purchase or a restore, and the
 * store's answer is raised again as the component's own event. Product news comes from the shared
 * store, so that listener is there only between enabling and disabling.
 */
#include "platform/iap_button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "platform/platform.h"

namespace pinfall {

void IAPButton::Awake() { Object().Require<Button>().onClick.Add(this, &IAPButton::Buy); }

void IAPButton::OnEnable() {
  Platform::Get<Store>().onProductsFetched.Add(this,
                                               [this](const std::vector<Product>&) { AnnounceProduct(); });
  // The products may have been fetched before this was enabled, and then no event might follow.
  AnnounceProduct();
}

void IAPButton::OnDisable() { Platform::Get<Store>().onProductsFetched.RemoveAll(this); }

void IAPButton::AnnounceProduct() {
  if (const Product* product = Platform::Get<Store>().FindProduct(productId))
    onProductFetched.Raise(*product);
}

void IAPButton::Buy() {
  Platform::Get<Store>().Purchase(
      productId, *this,
      {.onPurchased = [this](const Product& product) { onPurchaseComplete.Raise(product); },
       .onFailed = [this](const Product& product,
                          const PurchaseFailure& failure) { onPurchaseFailed.Raise(product, failure); }});
}

void IAPRestoreControl::Awake() { Object().Require<Button>().onClick.Add(this, &IAPRestoreControl::Restore); }

void IAPRestoreControl::Restore() {
  Platform::Get<Store>().RestoreTransactions(*this, [this](bool success, const std::string& error) {
    onTransactionsRestored.Raise(success, error);
  });
}

}  // namespace pinfall
