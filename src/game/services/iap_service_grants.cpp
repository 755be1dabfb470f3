/*
 * Turns a bought product into goods in the player's profile. ProductPurchased finds the pack, then
 * marks the transaction as paid, counts it, grants it and saves the profile inside one combined
 * write. After that it confirms the purchase to the store, and logs and announces it if it was
 * new. ProcessProductPurchased is the grant step alone, which restores call directly, without the
 * mark, the log or the confirmation.
 */
#include <algorithm>

#include "engine/core/preferences.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/services/ads_service.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_analytics_helper.h"
#include "game/config/booster_config_asset.h"
#include "game/data/counting.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/screens/home_screen_data.h"
#include "game/services/game_service.h"
#include "game/services/iap_service.h"
#include "platform/platform.h"

namespace pinfall {
namespace {

// The ids of the latest transactions that were paid, a line each. The store repeats only those that it has
// not seen confirmed, so a few are enough.
constexpr std::string_view kPaidKey = "IAP_PAID_TRANSACTIONS";
constexpr std::ptrdiff_t kPaidRemembered = 32;

// False when it was paid before.
bool MarkPaid(const std::string& transactionId) {
  std::string paid = Preferences::GetString(kPaidKey);
  // The line breaks on both sides let only whole ids match: with T12 stored, T1 is not found.
  if (("\n" + paid).find("\n" + transactionId + "\n") != std::string::npos) return false;
  // With 32 ids stored, the first line, which is the oldest, is cut before the new id is appended,
  // so the list stays at 32.
  if (std::ranges::count(paid, '\n') >= kPaidRemembered) paid.erase(0, paid.find('\n') + 1);
  Preferences::SetString(kPaidKey, paid + transactionId + "\n");
  return true;
}

void LogPurchase(const ShopTicketItemData& pack, const Product& product, int count) {
  MivoAnalyticsHelper::LogNormalEvent(pack.analyticEventId);
  // For a pack with VIP days, a count of 1 logs the plain event alone, and a count of 2 logs the
  // renewal event as well.
  if (count > 1 && pack.vipDays > 0) MivoAnalyticsHelper::LogNormalEvent("renew_VIP_" + pack.analyticEventId);
  MivoAnalyticsHelper::OrvinInAppLog(product.id, product.isoCurrencyCode, product.localizedPrice,
                                     product.transactionId, product.receipt, "shop");
  AnalyticService::Instance().LogPurchase({.storeSpecificId = product.id,
                                           .transactionId = product.transactionId,
                                           .localizedPrice = product.localizedPrice,
                                           .isoCurrencyCode = product.isoCurrencyCode});
  MivoAnalyticsHelper::SetUserPayingProperty(product.localizedPrice);
}

// The amounts come from the remote configuration and not from the pack, so the configuration has
// to be there before this runs.
void GrantHardLevelOffer(UserDataService& profile) {
  const FirebaseConfig* config = GameService::RemoteConfig();
  if (!config || !config->hardLevelOfferConfig) return;
  const HardLevelOfferConfig& offer = *config->hardLevelOfferConfig;
  profile.SetTicket(SaturatingAdd(profile.Ticket(), offer.ticket));
  profile.AddBooster(BoosterConfig::UNSCREW, offer.unscrew);
  profile.AddBooster(BoosterConfig::UNDO, offer.undo);
}

}  // namespace

void IAPService::ProductPurchased(const Product& product) {
  Gui::Hide(GUIName::GUI_LoadingOverlayHandler);
  const ShopTicketItemData* pack = shopTicketConfigAsset->GetShopTicketItemData(product.id);
  if (!pack) return;

  // The goods and the mark reach the disk in one write, and only then may the store forget the purchase.
  std::optional<int> count;
  const bool isSaved = Preferences::SaveTogether([&] {
    // A transaction that was paid before leaves here with `count` still empty, which tells the
    // code below that nothing was granted.
    if (!product.transactionId.empty() && !MarkPaid(product.transactionId)) return;
    UserDataService& profile = UserDataService::Instance();
    count = profile.CountPurchaseTrackingData(product.id);
    ProcessProductPurchased(product, false);
    // Has to stay inside the lambda, or the profile would not share a write with the mark.
    profile.Save(true);
  });
  // A repeated transaction is confirmed again too, since the store may have missed the first
  // confirmation. After a failed save it stays unconfirmed.
  if (isSaved) Platform::Get<Store>().ConfirmPurchase(product.transactionId);
  if (!count) return;

  LogPurchase(*pack, product, *count);
  OnProductPurchased->Raise();
}

// A pack with removed ads, 30 VIP days and 100 tickets gives all three on a purchase, but only the
// removed ads on a restore. Repeating a restore is harmless, because it just sets the same flags
// to true.
void IAPService::ProcessProductPurchased(const Product& product, bool restore) {
  const ShopTicketItemData* pack = shopTicketConfigAsset->GetShopTicketItemData(product.id);
  if (!pack) return;
  UserDataService& profile = UserDataService::Instance();

  if (!restore && pack->vipDays > 0) {
    profile.AddVipDays(pack->vipDays, product.id);
    // A fault of the popup must not cost the player the rest of the pack.
    Guarded([] { Gui::Show(GUIName::GUI_VipSubscriptionPopupHandler, {VipContentType::ActiveVipSuccess}); });
  }
  if (!restore && pack->ticketAmount > 0) profile.AddTicket(pack->ticketAmount);
  if (pack->removeAds) profile.SetRemovedAds(true);
  if (pack->packageId == ShopTicketConfigAsset::IAP_STARTER_PACK) profile.SetBoughtStarterPack(true);
  // Asks the profile and not the pack, so the banner is also hidden when an earlier purchase
  // removed the ads.
  if (profile.IsRemovedAds()) AdsService::Instance().HideBanner();
  if (!restore && pack->packageId == ShopTicketConfigAsset::IAP_HARD_LEVEL_OFFER)
    GrantHardLevelOffer(profile);
}

}  // namespace pinfall
