#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/gui/gui_base.h"
#include "game/screens/level_screen_data.h"
#include "screens/shop/hard_level_offer.h"
#include "screens/shop/iap_item.h"

namespace pinfall {

// The countdown has run out: more time, a retry, or giving up. Each showing reports one of them.
class TimeUp : public GUIBase {
 public:
  using Data = TimeUpData;

  std::shared_ptr<ShopTicketConfigAsset> shopTicketConfigAsset = ShopTicketConfigAsset::Load();
  // One of them is shown to a player who has no pass.
  std::vector<Handle<IAPItem>> vipPacks;
  // For a player who has one. May be empty.
  Handle<HardLevelOffer> hardLevelOffer;

  bool Show(const GUIParameters& parameter) override;
  void Hide(const GUIParameters& parameter) override;

  void OnAddTimeButtonClick();
  void OnRetryButtonClick();
  void OnCloseButtonClick();
  // Of a pass.
  void OnPurchaseSuccess(IAPItem& item, const Product& product);
  // Retries. The popup stays until the scene changes.
  void OnHardLevelOfferPurchaseSuccess(const Product& /*product*/) { Decide(&Data::OnRetry); }

 private:
  void ShowRandomPass();
  void HidePasses();
  void Decide(Action Data::* wayOut);

  std::optional<Data> data;
  bool decided = false;
};

}  // namespace pinfall
