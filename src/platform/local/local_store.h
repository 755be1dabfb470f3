#pragma once

#include "platform/local/local_service.h"
#include "platform/local/store_ledger.h"
#include "platform/store.h"

namespace pinfall {

// Sells what `config/local_store.json` lists, through a dialog marked as a test purchase. While it is set to
// fail, payments are declined and restores fail.
class LocalStore : public Store, public LocalService {
 public:
  LocalStore();

  void Initialize(const std::vector<ProductDefinition>& definitions) override;
  const Product* FindProduct(const std::string& productId) const override;
  void Purchase(const std::string& productId, const Tracked& owner, Buyer buyer) override;
  void ConfirmPurchase(const std::string& transactionId) override { ledger.Confirm(transactionId); }
  void RestoreTransactions(const Tracked& owner,
                           std::function<void(bool success, std::string error)> done) override;

 private:
  struct Offer {
    Product product;
    std::string title;
    std::string picture;
    bool consumable = true;
  };
  struct Order {
    std::string productId;
    TrackedId owner;
    Buyer buyer;
  };

  const Offer* FindOffer(const std::string& productId) const;
  void Begin(const Order& order);
  void Pay(const Order& order);
  void Refuse(const Order& order, const PurchaseFailure& failure);
  Product Bought(const StoreLedger::Entry& entry) const;
  void ReportLedger();

  StoreLedger ledger;
  std::vector<Offer> offers;
  bool isDialogOpen = false;
};

}  // namespace pinfall
