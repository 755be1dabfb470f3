/*
 * Runs the small offer buttons, which vanish when the player already owns what they lead to. Each
 * one checks the user data when it is enabled and again when an event reports a change, and while
 * visible it answers a press by logging it and opening a popup or the shop. The checks read the
 * current state and not the event's argument, so repeating them does no harm.
 */
#include "screens/shop/offer_buttons.h"

#include "engine/tween/tweens.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_event_names.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/services/iap_service.h"
#include "screens/home/main_menu.h"

namespace pinfall {
namespace {

constexpr float kHideDelay = 0.1f;
constexpr int kLongestPass = 30;

}  // namespace

void RemoveAdsWatcher::OnEnable() {
  UserDataService::Instance().OnRemoveAdsChanged.Add(this, &RemoveAdsWatcher::OnRemoveAdsChanged);
  Refresh();
}

void RemoveAdsWatcher::OnDisable() {
  // The service may already be gone when this object is disabled, so it is only asked for while it
  // is valid.
  if (UserDataService::IsInstanceValid()) UserDataService::Instance().OnRemoveAdsChanged.RemoveAll(this);
}

void RemoveAdsWatcher::Refresh() {
  if (UserDataService::Instance().IsRemovedAds()) Object().SetActive(false);
}

void IAPIcon::OnEnable() {
  // Without the flag the icon neither listens nor checks, so removed ads don't touch it.
  if (CheckRemoveAd) RemoveAdsWatcher::OnEnable();
}

void IAPIcon::VipIconClick() {
  AnalyticService::Log(MivoEventNames::impression_home_vip);
  MainMenu::FocusShopVipPass(kLongestPass);
}

void RemoveAdsIcon::OnClicked() {
  AnalyticService::Log(MivoEventNames::impression_home_noads);
  Gui::Show(GUIName::GUI_RemoveAdsPopupHandler);
}

void HideWhenRemoveAds::Refresh() {
  // The base calls this through the virtual `Refresh`, both on enabling and on the event, so
  // either way the object goes after the delay.
  if (UserDataService::Instance().IsRemovedAds())
    Tweens::DelayedCall(*this, kHideDelay, [this] { Object().SetActive(false); });
}

void StarterPackButton::OnEnable() {
  IAPService::OnProductPurchased->Add(this, &StarterPackButton::Refresh);
  Refresh();
}

void StarterPackButton::OnDisable() { IAPService::OnProductPurchased->RemoveAll(this); }

void StarterPackButton::Refresh() {
  if (UserDataService::Instance().IsBoughtStarterPack()) Object().SetActive(false);
}

void StarterPackButton::OnClicked() {
  if (location == "home") AnalyticService::Log(MivoEventNames::impression_home_starter_pack);
  if (location == "shop") AnalyticService::Log(MivoEventNames::impression_shop_starterpack);
  // The popup opens for any location; an unknown one merely logs nothing.
  Gui::Show(GUIName::GUI_StarterPackPopupHandler);
}

void IAPRestoreButton::OnTransactionsRestored(bool success, const std::string& /*error*/) {
  if (success) IAPService::Instance().CheckRestoreIAPData();
}

}  // namespace pinfall
