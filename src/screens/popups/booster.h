#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/visual_state_switcher.h"
#include "framework/gui/gui_base.h"
#include "game/screens/home_screen_data.h"
#include "game/screens/level_screen_data.h"
#include "screens/shop/hard_level_offer.h"

namespace pinfall {

// Sells one use of a booster, and reports how it was paid. Each showing reports at most once.
class Booster : public GUIBase {
 public:
  using Data = BoosterPopupData;
  using BoostItemType = pinfall::BoostItemType;
  using BoostType = pinfall::BoostType;

  static constexpr char kYellowBoard[] = "yellow";

  Handle<Image> icon;
  Handle<Text> title;
  Handle<Text> description;
  Handle<Text> priceText;
  // "Normal" and "Offer".
  Handle<VisualStateSwitcher> visualState;
  // The default board, and the yellow one.
  Handle<VisualStateSwitcher> boardVState;
  // May be empty.
  Handle<HardLevelOffer> hardLevelOffer;

  bool Show(const GUIParameters& parameter) override;
  void Hide(const GUIParameters& parameter) override;

  // With tickets.
  void OnUseBtnClicked();
  // With a rewarded ad.
  void OnClaimBtnClicked();
  void OnCloseBtnClicked();
  // The offer pays for whichever booster is on sale, so that the level behind always resumes.
  void OnPurchaseSuccess(const Product& /*product*/) { Deliver(BoostItemType::HardLevelOffer); }

 private:
  void Deliver(BoostItemType payment);

  std::optional<Data> data;
  // Tells a late ad whether the offer that it was for still stands.
  unsigned showing = 0;
};

}  // namespace pinfall
