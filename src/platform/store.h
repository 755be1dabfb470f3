#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/record.h"

namespace pinfall {

// What the game asks the store to sell.
struct ProductDefinition {
  std::string id;
  // A product that is not consumable is bought once, and the store can restore it.
  bool consumable = true;
};

struct Product {
  // The store's id of the product.
  std::string id;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
  std::string localizedPriceString;
  // These two are empty until the product is bought.
  std::string transactionId;
  std::string receipt;
};

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
};
constexpr auto EnumNames(PurchaseFailureReason) {
  using enum PurchaseFailureReason;
  return std::array{EnumEntry{PurchasingUnavailable, "PurchasingUnavailable"},
                    EnumEntry{ExistingPurchasePending, "ExistingPurchasePending"},
                    EnumEntry{ProductUnavailable, "ProductUnavailable"},
                    EnumEntry{UserCancelled, "UserCancelled"},
                    EnumEntry{PaymentDeclined, "PaymentDeclined"},
                    EnumEntry{DuplicateTransaction, "DuplicateTransaction"}};
}

struct PurchaseFailure {
  PurchaseFailureReason reason = PurchaseFailureReason::PurchasingUnavailable;
  std::string message;
};

// The store's billing. Main thread only; answers arrive on a later frame. A purchase is reported first to
// whoever started it, unless that owner is gone, and then through the events.
class Store {
 public:
  struct Buyer {
    std::function<void(const Product&)> onPurchased;
    std::function<void(const Product&, const PurchaseFailure&)> onFailed;
  };

  virtual ~Store() = default;

  // Raises `onProductsFetched`, and then reports what earlier runs bought, as `RestoreTransactions` does.
  virtual void Initialize(const std::vector<ProductDefinition>& definitions) = 0;
  // Null until the products are fetched.
  virtual const Product* FindProduct(const std::string& productId) const = 0;

  virtual void Purchase(const std::string& productId, const Tracked& owner, Buyer buyer) = 0;
  // Tells the store that the player has the goods. Until then it reports the purchase at every start.
  virtual void ConfirmPurchase(const std::string& transactionId) = 0;
  // Raises `onPurchased` for each purchase that is not confirmed and `onRestored` for each confirmed one
  // that is not consumable, and then calls `done`.
  virtual void RestoreTransactions(const Tracked& owner,
                                   std::function<void(bool success, std::string error)> done) = 0;

  Event<const std::vector<Product>&> onProductsFetched;
  Event<const Product&> onPurchased;
  Event<const Product&> onRestored;
  Event<const Product&, const PurchaseFailure&> onPurchaseFailed;
};

}  // namespace pinfall
