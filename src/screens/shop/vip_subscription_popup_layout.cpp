/*
 * Builds the VIP popup: one frame with three contents laid over each other, for the daily tickets,
 * a new pass and an expired one. Each content appends itself to the view's `contentsRoot`, and all
 * of them are switched off at the end, so that the popup's `Show` can turn on the one it is asked
 * for. The contents share the places of the picture, the headline and the well, and differ in what
 * fills them and in their buttons.
 */
#include <fmt/core.h>

#include "screens/screen_templates.h"
#include "screens/shop/pack_layout.h"
#include "screens/shop/vip_subscription_popup.h"

namespace pinfall {
namespace {

constexpr Vec2 kPictureAt{0, 250};
constexpr Place kMainButton{{0, -400}};

SceneObject& AddContent(VipSubscriptionPopup& view, SceneObject& frame, std::string name,
                        std::string headline) {
  SceneObject& content = *view.contentsRoot.emplace_back(AddRect(frame, std::move(name)));
  AddText(content, "Headline", std::move(headline), PlainText(60, DeepColor(Hue::Violet)),
          {{0, 20}, {740, 80}});
  return content;
}

void AddPerkList(SceneObject& content) {
  AddPerks(AddWell(content, "Well", {{0, -165}, {700, 260}}).Object(), VipPerks(), PlainText(46), {},
           {480, 74});
}

void AddDailyBonus(VipSubscriptionPopup& view, SceneObject& frame) {
  SceneObject& content = AddContent(view, frame, "DailyBonus", "Your daily tickets are here!");
  AddShowpiece(content, "shop/tickets_2", kPictureAt, 400);
  SceneObject& well = AddWell(content, "Well", {{0, -165}, {700, 260}}).Object();
  // Made from the constant that `Show` pays, so the label, "+6", and the payment agree.
  AddIconText(well, "Amount", "icons/ticket", fmt::format("+{}", VipSubscriptionPopup::DAILY_TICKET_BONUS),
              OutlinedText(110, Hue::Orange), {0, 32});
  AddText(well, "Note", "More every day while you're a VIP", PlainText(38, Palette::kSoftInk),
          {{0, -80}, {640, 50}});
  // Only closes, as the tickets were added when the popup was shown.
  AddTextButton(content, "Collect", "COLLECT", Hue::Green, kMainButton)
      .onClick.Add(&view, &VipSubscriptionPopup::OnCloseBtnClicked);
}

void AddWelcome(VipSubscriptionPopup& view, SceneObject& frame) {
  SceneObject& content = AddContent(view, frame, "ActiveVipSuccess", "You're a VIP!");
  AddShowpiece(content, "icons/crown", kPictureAt, 330);
  AddPerkList(content);
  view.btnPlayAfterActiveVip = AddTextButton(content, "PlayAsVip", "LET'S PLAY", Hue::Green, kMainButton);
  view.btnPlayAfterActiveVip->onClick.Add(&view, &VipSubscriptionPopup::OnCloseBtnClicked);
  AddConfetti(content);
}

void AddFarewell(VipSubscriptionPopup& view, SceneObject& frame) {
  SceneObject& content = AddContent(view, frame, "VipExpired", "Your pass has run out");
  AddIcon(content, "Crown", "icons/crown", kPictureAt, 330).Object().SetLocalAngle(12);
  // The offset puts the hourglass at (160, 170), over the crown's lower right.
  AddSway(AddIcon(content, "Hourglass", "icons/hourglass", kPictureAt + Vec2{160, -80}, 190).Object());
  AddPerkList(content);
  // The listeners of these two buttons are added in the view's `Start`, so only the handles are
  // stored here.
  view.btnOtherPlans =
      AddTextButton(content, "OtherPlans", "OTHER PLANS", Hue::Blue, {{-200, -400}, kHalfButtonSize});
  view.btnBuyAgain =
      AddTextButton(content, "BuyAgain", "BUY AGAIN", Hue::Green, {{200, -400}, kHalfButtonSize});
}

void Build(SceneObject& root) {
  const PopupParts popup = AddPopup(root, {.title = "VIP PASS", .size = {900, 1130}, .hue = Hue::Violet});
  VipSubscriptionPopup& view = root.Add<VipSubscriptionPopup>();
  popup.close->onClick.Add(&view, &VipSubscriptionPopup::OnCloseBtnClicked);
  // A content's index in `contentsRoot` is its content type, so these three calls must keep the
  // enum's order.
  AddDailyBonus(view, popup.frame);
  AddWelcome(view, popup.frame);
  AddFarewell(view, popup.frame);
  for (SceneObject& content : Alive(view.contentsRoot)) content.SetActive(false);
}

}  // namespace

Template VipSubscriptionPopupTemplate() { return {"VipSubscriptionPopup", Build}; }

}  // namespace pinfall
