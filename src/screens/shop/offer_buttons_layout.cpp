/*
 * Builds the three offer buttons: the starter pack, the removal of ads and the VIP passes. All
 * share one helper for the plate, the rocking picture and the caption, and each then adds the
 * component that handles its press and its hiding. That component sits on the button's own object,
 * so hiding it takes the whole button away.
 */
#include "screens/kit/kit.h"
#include "screens/shop/offer_buttons.h"
#include "screens/shop/shop_widgets.h"

namespace pinfall {
namespace {

// A picture that rocks on a plate, with a caption across the plate's lip.
Button& AddOfferButton(SceneObject& parent, std::string name, std::string_view picture, float pictureScale,
                       std::string caption, Hue hue, const Place& place) {
  // Everything below is measured from this size, so a place without one must get its default
  // first.
  const Place sized = SizedByDefault(place, kOfferButtonSize);
  Button& button = AddPictureButton(parent, std::move(name), "ui/button_" + std::string(HueName(hue)), sized);
  SceneObject& face = FaceOf(button);
  // At 200 by 200 with a scale of 0.9, the picture is 180 wide and 24 above the centre, and the
  // caption's font size is 44.
  AddSway(AddIcon(face, "Icon", picture, {0, sized.size.y * 0.12f}, sized.size.x * pictureScale).Object(), 4);
  AddText(face, "Label", std::move(caption), OutlinedText(sized.size.x * 0.22f, hue),
          {{0, sized.size.y * 0.2f}, {sized.size.x + 10, 44}, Anchor::kBottom});
  return button;
}

}  // namespace

SceneObject& AddStarterPackButton(SceneObject& parent, const Place& place) {
  Button& button =
      AddOfferButton(parent, "StarterPack", "shop/starter_pack", 0.9f, "STARTER", Hue::Teal, place);
  StarterPackButton& starter = button.Object().Add<StarterPackButton>();
  // Selects which press is logged; with no location set, neither would be.
  starter.location = "home";
  button.onClick.Add(&starter, &StarterPackButton::OnClicked);
  return button.Object();
}

SceneObject& AddRemoveAdsButton(SceneObject& parent, const Place& place) {
  Button& button = AddOfferButton(parent, "RemoveAds", "icons/no_ads", 0.66f, "NO ADS", Hue::Blue, place);
  button.onClick.Add(&button.Object().Add<RemoveAdsIcon>(), &RemoveAdsIcon::OnClicked);
  return button.Object();
}

SceneObject& AddVipButton(SceneObject& parent, const Place& place) {
  Button& button = AddOfferButton(parent, "Vip", "icons/crown", 0.7f, "VIP", Hue::Violet, place);
  IAPIcon& icon = button.Object().Add<IAPIcon>();
  icon.CheckRemoveAd = true;
  button.onClick.Add(&icon, &IAPIcon::VipIconClick);
  return button.Object();
}

}  // namespace pinfall
