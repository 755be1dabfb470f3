/*
 * Handles the two ends of a purchase that the buy buttons share. BeginCheckout belongs before the
 * store's dialog opens, while LogFailedCheckout only writes the product and reason to the log and
 * leaves the overlay and music as they are.
 */
#include "screens/shop/checkout.h"

#include "engine/core/log.h"
#include "framework/gui/gui_manager_base.h"
#include "game/analytics/mivo_analytics_helper.h"
#include "game/screens/gui_name.h"
#include "game/screens/system_screen_data.h"
#include "game/services/audio_controller.h"
#include "game/services/google_mobile_ads_helper.h"

namespace pinfall {
namespace {

constexpr float kStoreTimeout = 30;

}  // namespace

void BeginCheckout(const ShopTicketItemData* pack) {
  Gui::Show(GUIName::GUI_LoadingOverlayHandler, {LoadingOverlayData{.timeout = kStoreTimeout}});
  AudioController::Instance().StopBgMusic();
  // Coming back from the store is no occasion for an ad.
  GoogleMobileAdsHelper::DontShowNextCall();
  // Without a pack there is no event id to build on, so only the click event is skipped.
  if (pack) MivoAnalyticsHelper::LogNormalEvent(pack->analyticEventId + "_click");
}

void LogFailedCheckout(const Product& product, const PurchaseFailure& failure) {
  Log::Info("Purchase failed: {} reason: {}", product.id, failure.message);
}

}  // namespace pinfall
