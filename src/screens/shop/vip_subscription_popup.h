#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "framework/gui/gui_base.h"
#include "game/screens/home_screen_data.h"

namespace pinfall {

// A VIP's daily tickets, and the notices that a pass has begun or run out. Its parameter is a `ContentType`.
class VipSubscriptionPopup : public GUIBase {
 public:
  using ContentType = VipContentType;
  static constexpr int DAILY_TICKET_BONUS = 6;

  // By content type.
  std::vector<Handle<SceneObject>> contentsRoot;
  Handle<Button> btnPlayAfterActiveVip;
  Handle<Button> btnBuyAgain;
  Handle<Button> btnOtherPlans;

  // Showing the daily bonus pays it.
  bool Show(const GUIParameters& parameter) override;
  void OnCloseBtnClicked() { Hide({}); }
  void PlayAfterBuy();
  void BuyAgain();
  void OtherPlans();

 private:
  void Start() override;
};

}  // namespace pinfall
