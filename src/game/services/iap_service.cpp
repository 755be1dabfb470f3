/*
 * Takes the store's reports and decides when they may be granted. Until CheckRestoreIAPData sets
 * `canGrant`, purchases wait in `unpaid` and restored products in `listIAPRestore`; that call
 * works through both lists, and later purchases and restores are granted as they arrive. Every
 * purchase, restore or failure also hides the loading overlay and resumes the music.
 */
#include "game/services/iap_service.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "framework/gui/gui_manager_base.h"
#include "game/screens/gui_name.h"
#include "game/services/audio_controller.h"
#include "platform/platform.h"

namespace pinfall {
namespace {

// Packs that pass are registered as non-consumable. The same two conditions decide what
// ProcessProductPurchased gives on a restore, so the two places must change together.
bool IsOwnedForGood(const ShopTicketItemData& pack) {
  return pack.removeAds || pack.packageId == ShopTicketConfigAsset::IAP_STARTER_PACK;
}

void ReturnFromStore() {
  Gui::Hide(GUIName::GUI_LoadingOverlayHandler);
  AudioController::Instance().ResumeBgMusic();
}

}  // namespace

void IAPService::Start() {
  Store& store = Platform::Get<Store>();
  // The handlers are attached before Initialize, so that no report it leads to is missed.
  store.onProductsFetched.Add(this, &IAPService::OnProductsFetched);
  store.onPurchased.Add(this, &IAPService::OnStorePurchased);
  store.onRestored.Add(this, &IAPService::OnStoreRestored);
  store.onPurchaseFailed.Add(this, [this](const Product& product, const PurchaseFailure& failure) {
    OnPurchaseFailed(product, failure.reason);
  });

  std::vector<ProductDefinition> definitions;
  for (const ShopTicketItemData& pack : shopTicketConfigAsset->datas)
    definitions.push_back({.id = pack.packageId, .consumable = !IsOwnedForGood(pack)});
  store.Initialize(definitions);
}

const Product* IAPService::GetProduct(const std::string& productId) const {
  const auto entry = productDict.find(productId);
  return entry == productDict.end() ? nullptr : &entry->second;
}

void IAPService::OnProductsFetched(const std::vector<Product>& products) {
  Log::Info("[IAPService] OnProductsFetched: {}", products.size());
  // The first entry of an id is kept. A later fetch does not replace it, and pointers handed out
  // by GetProduct stay valid.
  for (const Product& product : products) productDict.try_emplace(product.id, product);
}

// Usually the shop item has had the purchase granted by now, and asking again changes nothing.
void IAPService::OnStorePurchased(const Product& product) {
  if (canGrant) {
    ProductPurchased(product);
  } else {
    unpaid.push_back(product);
  }
  OnPurchaseComplete(product);
}

void IAPService::OnStoreRestored(const Product& product) {
  OnPurchaseComplete(product);
  if (canGrant) ProcessProductPurchased(product, true);
}

void IAPService::OnPurchaseComplete(const Product& product) {
  // One entry per product is enough, since a restore sets flags and adds no amounts.
  if (std::ranges::count(listIAPRestore, product.id, &Product::id) == 0) listIAPRestore.push_back(product);
  ReturnFromStore();
  Log::Info("[IAPService] IAPListenerSuccessPurcharse: {}", product.id);
}

void IAPService::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  Log::Info("[IAPService] IAPListenerFailPrucharse: {} reason: {}", product.id, EnumName(reason));
  ReturnFromStore();
  if (reason == PurchaseFailureReason::DuplicateTransaction) OnPurchaseComplete(product);
}

void IAPService::CheckRestoreIAPData() {
  canGrant = true;
  // The member is emptied before the loop starts, so a second call does not go through the same
  // purchases again.
  for (const Product& product : std::exchange(unpaid, {})) ProductPurchased(product);
  for (const Product& product : listIAPRestore) ProcessProductPurchased(product, true);
}

}  // namespace pinfall
