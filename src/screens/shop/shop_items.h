#pragma once

#include "engine/ui/visual_state_switcher.h"
#include "screens/shop/iap_item.h"

namespace pinfall {

// A pack of tickets.
class ShopTicketItem : public IAPItem {
 public:
  Handle<Text> ticketAmountTxt;
  // One look for each pack's picture.
  Handle<VisualStateSwitcher> iconState;
  // The same store button as `iapButton`. Nothing reads it.
  Handle<IAPButton> iAPButton;

  // With the picture that the entry names.
  void Init(const ShopTicketItemData* entry) override;
  // With the picture of that index.
  void Init(const ShopTicketItemData& entry, int index);
};

// A VIP pass.
class ShopVipPassItem : public IAPItem {
 public:
  // The tickets that come with the pass. The layout writes it.
  Handle<Text> txtBonusTicket;
};

}  // namespace pinfall
