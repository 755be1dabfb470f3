/*
 * Drives the offer popups: it binds their items at every showing, logs presses and draws which VIP
 * pass to promote. The promotion popup makes its draw and shows the matching pack before the base
 * class binds the items and opens the popup.
 */
#include "screens/shop/offer_popups.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_event_names.h"
#include "screens/home/main_menu.h"

namespace pinfall {
namespace {

struct Promotion {
  // It wins the draws below this that no earlier one has won.
  int drawsEnd;
  // An index into `packRoot`, which runs from the shortest pass to the longest: 0 is the pass of 3
  // days, 2 that of 30.
  std::size_t packIndex;
  const char* impression;
};

constexpr int kDraws = 1000;
// The ends must rise, because the search is binary, and the last must be `kDraws`, so that each
// draw finds an entry. The shares are 500, 300 and 200 draws.
constexpr Promotion kPromotions[] = {{500, 2, MivoEventNames::impression_popup_vip_30},
                                     {800, 1, MivoEventNames::impression_popup_vip_7},
                                     {kDraws, 0, MivoEventNames::impression_popup_vip_3}};

}  // namespace

bool OfferPopup::Show(const GUIParameters& parameter) {
  BindItems(iapItems, *shopTicketConfigAsset, *this);
  return GUIBase::Show(parameter);
}

void RemoveAdsPopup::OnRemoveAdPackClicked() {
  AnalyticService::Log(MivoEventNames::impression_home_noads_removeads);
}

void RemoveAdsPopup::OnRemoveAdBundleClicked() {
  AnalyticService::Log(MivoEventNames::impression_home_noads_removeads_bundle);
}

void VipSubscriptionPromotePopup::Start() {
  btn30Day->onClick.Add(this, &VipSubscriptionPromotePopup::btn30DayClick);
  btn7Day->onClick.Add(this, &VipSubscriptionPromotePopup::btn7DayClick);
  btn3Day->onClick.Add(this, &VipSubscriptionPromotePopup::btn3DayClick);
  btnClose->onClick.Add(this, &VipSubscriptionPromotePopup::OnCloseClick);
}

bool VipSubscriptionPromotePopup::Show(const GUIParameters& parameter) {
  const int draw = Random::Game().Range(0, kDraws);
  // Finds the first end above the draw: 499 gives the entry of 500, while 500 itself already gives
  // that of 800.
  const Promotion& promotion = *std::ranges::upper_bound(kPromotions, draw, {}, &Promotion::drawsEnd);
  for (std::size_t i = 0; i < packRoot.size(); ++i) packRoot[i]->SetActive(i == promotion.packIndex);
  AnalyticService::Log(promotion.impression);
  return OfferPopup::Show(parameter);
}

void VipSubscriptionPromotePopup::LeaveForShop(int pack) {
  MainMenu::FocusShopVipPass(pack);
  Hide({});
}

}  // namespace pinfall
