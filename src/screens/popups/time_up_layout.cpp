/*
 * Builds the popup's picture and ties its buttons to a TimeUp component on the root. The component
 * is added before the buttons, because their handlers need it. The passes and the hard level offer
 * are handed to it as handles, and TimeUp::Show decides which of them is seen.
 */
#include "screens/kit/kit.h"
#include "screens/popups/time_up.h"
#include "screens/screen_templates.h"
#include "screens/shop/shop_widgets.h"

namespace pinfall {
namespace {

// Shared by the passes and the hard level offer. They can overlap because a showing turns on one
// pass or the offer, not both.
constexpr Place kOffer{{0, -510}};

void Build(SceneObject& root) {
  const PopupParts popup =
      AddPopup(root, {.title = "TIME'S UP!", .size = {920, 980}, .hue = Hue::Red, .at = {0, 150}});
  TimeUp& view = root.Add<TimeUp>();
  popup.close->onClick.Add(&view, &TimeUp::OnCloseButtonClick);

  AddSunburst(popup.frame, {0, 195}, 420, Palette::kOrange);
  AddSway(AddIcon(popup.frame, "Clock", "icons/clock_low", {0, 195}, 270).Object(), 7, 0.7f);
  AddText(popup.frame, "Message", "Don't give up now!", BodyText(54), {{0, -25}, {760, 80}});

  Button& addTime = AddIconTextButton(popup.frame, "AddTime", "icons/booster_bonus_60s", "+60 SECONDS",
                                      Hue::Green, {{0, -165}, {680, 160}});
  addTime.onClick.Add(&view, &TimeUp::OnAddTimeButtonClick);
  AddPulse(addTime.Object(), 0.03f);
  AddIconTextButton(popup.frame, "Retry", "icons/booster_retry", "RETRY", Hue::Blue, {{0, -328}, {680, 140}})
      .onClick.Add(&view, &TimeUp::OnRetryButtonClick);

  // A banner is built for each pass in advance; a showing then draws one from this list.
  for (const std::string_view pass : ProductIds::kVipPasses)
    view.vipPacks.emplace_back(AddOfferBanner(popup.body, pass, kOffer));
  view.hardLevelOffer = AddHardLevelOffer(popup.body, kOffer);
}

}  // namespace

Template TimeUpTemplate() { return {"TimeUp", Build}; }

}  // namespace pinfall
