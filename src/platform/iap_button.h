#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/store.h"

namespace pinfall {

// Makes the `Button` on its object buy one product.
class IAPButton : public Component {
 public:
  std::string productId;

  // Raised as the component is enabled when the store knows the product, else when it gets to know it.
  Event<const Product&> onProductFetched;
  // These answer only the purchases that this button started.
  Event<const Product&> onPurchaseComplete;
  Event<const Product&, const PurchaseFailure&> onPurchaseFailed;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Buy();
  void AnnounceProduct();
};

// Makes the `Button` on its object ask the store for what the player has bought before.
class IAPRestoreControl : public Component {
 public:
  // Raised with the outcome and the error.
  Event<bool, const std::string&> onTransactionsRestored;

 private:
  void Awake() override;
  void Restore();
};

}  // namespace pinfall
