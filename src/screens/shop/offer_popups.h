#pragma once

#include <memory>
#include <vector>

#include "framework/gui/gui_base.h"
#include "screens/shop/iap_item.h"

namespace pinfall {

class ShopTicketManager;

// The ticket packs, for a player who has run short. It stays open after a purchase.
class PopupTicket : public GUIBase {
 public:
  // Sets itself up.
  Handle<ShopTicketManager> manager;

  void OnCloseBtnClicked() { Hide({}); }
};

// Base of the popups that close when one of their items is bought.
class OfferPopup : public GUIBase {
 public:
  std::vector<Handle<IAPItem>> iapItems;
  std::shared_ptr<ShopTicketConfigAsset> shopTicketConfigAsset = ShopTicketConfigAsset::Load();

  bool Show(const GUIParameters& parameter) override;
  void OnPurchaseSuccess(IAPItem& /*item*/, const Product& /*product*/) { Hide({}); }
  void OnCloseBtnClicked() { Hide({}); }
};

class StarterPackPopup : public OfferPopup {};

class RemoveAdsPopup : public OfferPopup {
 public:
  // These only report the press.
  void OnRemoveAdPackClicked();
  void OnRemoveAdBundleClicked();
};

// Advertises one VIP pass, drawn anew at every showing.
class VipSubscriptionPromotePopup : public OfferPopup {
 public:
  // The passes of 3, 7 and 30 days.
  std::vector<Handle<SceneObject>> packRoot;
  // Each leads to its pass in the shop.
  Handle<Button> btn30Day;
  Handle<Button> btn7Day;
  Handle<Button> btn3Day;
  Handle<Button> btnClose;

  bool Show(const GUIParameters& parameter) override;
  void btn30DayClick() { LeaveForShop(30); }
  void btn7DayClick() { LeaveForShop(7); }
  void btn3DayClick() { LeaveForShop(3); }
  void OnCloseClick() { Hide({}); }

 private:
  void Start() override;
  void LeaveForShop(int pack);
};

}  // namespace pinfall
