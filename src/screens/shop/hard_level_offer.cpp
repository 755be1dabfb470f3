/*
 * Fills in the labels of one fixed offer and passes on what becomes of its purchase. The price
 * comes from the catalogue first and is then overwritten by the store's, if the store already
 * knows the product; the amounts come from the remote configuration. A completed purchase goes to
 * the purchase service before the offer raises its own event, so listeners run after the service
 * has had it.
 */
#include "screens/shop/hard_level_offer.h"

#include <fmt/core.h>

#include "game/services/game_service.h"
#include "game/services/iap_service.h"
#include "screens/shop/checkout.h"

namespace pinfall {
namespace {

std::string Times(int amount) { return fmt::format("<size=45>x</size>{0}", amount); }

}  // namespace

void HardLevelOffer::Init() {
  data = shopTicketConfigAsset->GetShopTicketItemData(ShopTicketConfigAsset::IAP_HARD_LEVEL_OFFER);
  if (data) priceTxt->text = data->price;
  // The store's price is the one that is charged, so the catalogue's must not replace it.
  if (const Product* product = IAPService::Instance().GetProduct(ShopTicketConfigAsset::IAP_HARD_LEVEL_OFFER))
    OnProductFetched(*product);

  const FirebaseConfig* config = GameService::RemoteConfig();
  // Without a remote configuration the three amounts keep the text they already have; the price is
  // set by then either way.
  if (!config || !config->hardLevelOfferConfig) return;
  ticketTxt->text = Times(config->hardLevelOfferConfig->ticket);
  unscrewTxt->text = Times(config->hardLevelOfferConfig->unscrew);
  undoTxt->text = Times(config->hardLevelOfferConfig->undo);
}

void HardLevelOffer::OnBuyClick() { BeginCheckout(data); }

void HardLevelOffer::OnProductFetched(const Product& product) {
  if (priceTxt) priceTxt->text = product.localizedPriceString;
}

void HardLevelOffer::OnProductPurchased(const Product& product) {
  IAPService::Instance().ProductPurchased(product);
  OnPurchaseSuccess.Raise(product);
}

void HardLevelOffer::OnProductPurchaseFailed(const Product& product, const PurchaseFailure& failure) {
  LogFailedCheckout(product, failure);
}

}  // namespace pinfall
