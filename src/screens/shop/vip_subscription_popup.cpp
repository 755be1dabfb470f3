/*
 * Shows one of the popup's contents, chosen by the parameter, and leads its buttons to the home or
 * to the shop's passes.
 */
#include "screens/shop/vip_subscription_popup.h"

#include "engine/core/log.h"
#include "game/data/user_data_service.h"
#include "screens/home/main_menu.h"

namespace pinfall {
namespace {

constexpr int kLongestPass = 30;

}  // namespace

void VipSubscriptionPopup::Start() {
  // The layout adds the closing to this same button, so a click does both.
  btnPlayAfterActiveVip->onClick.Add(this, &VipSubscriptionPopup::PlayAfterBuy);
  btnBuyAgain->onClick.Add(this, &VipSubscriptionPopup::BuyAgain);
  btnOtherPlans->onClick.Add(this, &VipSubscriptionPopup::OtherPlans);
}

bool VipSubscriptionPopup::Show(const GUIParameters& parameter) {
  // Without a `ContentType` the contents stay as they are and no tickets are added.
  if (const std::optional<ContentType> type = ParameterAs<ContentType>(parameter)) {
    for (std::size_t i = 0; i < contentsRoot.size(); ++i)
      contentsRoot[i]->SetActive(i == static_cast<std::size_t>(*type));
    if (type == ContentType::DailyBonus) UserDataService::Instance().AddTicket(DAILY_TICKET_BONUS);
  }
  return GUIBase::Show(parameter);
}

void VipSubscriptionPopup::PlayAfterBuy() { MainMenu::TryActiveHome(); }

void VipSubscriptionPopup::BuyAgain() {
  Hide({});
  Guarded([] { MainMenu::FocusShopVipPass(kLongestPass); });
}

void VipSubscriptionPopup::OtherPlans() { MainMenu::FocusShopVipPass(kLongestPass); }

}  // namespace pinfall
