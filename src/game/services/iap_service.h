#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/utils/singleton.h"
#include "game/config/shop_ticket_config_asset.h"
#include "platform/store.h"

namespace pinfall {

// Grants what the player buys, and restores what the store remembers. Each transaction pays exactly once,
// even when the game is killed during it or the button that started it is gone.
class IAPService : public SingletonMono<IAPService> {
 public:
  // Raised after a purchase has been granted and logged.
  static inline PerRun<Event<>> OnProductPurchased;

  std::shared_ptr<ShopTicketConfigAsset> shopTicketConfigAsset = ShopTicketConfigAsset::Load();

  // Null until the store has delivered it.
  const Product* GetProduct(const std::string& productId) const;

  // For a shop item whose store button reports a purchase: grants, logs and confirms it.
  void ProductPurchased(const Product& product);
  // The grant alone. A restore gives only what is owned for good: no tickets, boosters or VIP days.
  void ProcessProductPurchased(const Product& product, bool restore);
  // Restores what the store has reported in this run, and pays what an earlier run left unpaid. Needs the
  // profile and the remote configuration; what the store reports after the first call takes effect at once.
  void CheckRestoreIAPData();

  void OnProductsFetched(const std::vector<Product>& products);
  void OnPurchaseComplete(const Product& product);
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason);

 private:
  void Start() override;

  void OnStorePurchased(const Product& product);
  void OnStoreRestored(const Product& product);

  std::vector<Product> listIAPRestore;
  std::map<std::string, Product> productDict;
  // Purchases that the store reported before the game could grant them.
  std::vector<Product> unpaid;
  bool canGrant = false;
};

}  // namespace pinfall
