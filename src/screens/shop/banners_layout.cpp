/*
 * Builds the wide shop banners in code. Both builders make a plate, let DecorateBanner put the
 * picture and texts on it, then add the component that handles the purchase and a button at
 * kBannerButton. The plate must have its final size before it is decorated, because positions are
 * worked out once from its width. A listed pack takes its look from LookOfPack, while the hard
 * level offer brings its own and shows three amounts.
 */
#include <fmt/core.h>

#include "screens/shop/pack_layout.h"
#include "screens/shop/shop_widgets.h"

namespace pinfall {
namespace {

constexpr float kPictureSize = 270;
// From the banner's left end.
constexpr float kPictureMiddle = 152;
constexpr float kTextLeft = 296;
// Between the texts and the right end.
constexpr float kButtonRoom = 285;

float WidthOf(const SceneObject& plate) { return plate.Require<UiRect>().Size().x; }
// The middle of the room between the picture and the button.
constexpr float kTextMiddle = (kTextLeft - kButtonRoom) / 2;

// The text starts empty; the caller keeps the reference in the offer, through which it can be
// filled later.
Text& AddAmount(SceneObject& row, std::string_view icon) {
  SceneObject& tile =
      AddPanel(row, "Amount", DeepColor(Hue::Red).WithAlpha(0.55f), {.size = {100, 146}}).Object();
  AddIcon(tile, "Icon", icon, {0, 28}, 84);
  return AddText(tile, "Text", "", OutlinedText(54, Hue::Red), {{0, -38}, {88, 64}});
}

}  // namespace

Image& DecorateBanner(SceneObject& plate, const PackLook& look) {
  const float width = WidthOf(plate);
  // Turns a distance from the left end into one from the centre: on a plate 1000 wide, 152 - 500 =
  // -348.
  const Vec2 pictureAt{kPictureMiddle - width / 2, 12};
  AddImage(plate, "Glow", "ui/glow", {pictureAt, {290, 260}}, Palette::kCream);
  Image& picture = AddIcon(plate, "Picture", look.picture, pictureAt, kPictureSize);
  AddBob(picture.Object(), 4);

  // A width of 1000 leaves 1000 - 296 - 285 = 419 for the perks. The title gives up only 40 at the
  // right, so it gets 664.
  const float textWidth = width - kTextLeft - kButtonRoom;
  AddText(plate, "Title", look.title, Aligned(OutlinedText(54, look.hue), HorizontalAlign::Left),
          {{kTextLeft, -56}, {width - kTextLeft - 40, 70}, Anchor::kTopLeft, {0, 0.5f}});
  AddPerks(plate, look.perks, OutlinedText(34, look.hue), {kTextMiddle, -24}, {textWidth, 50});
  if (!look.tag.empty()) AddTag(plate, "Tag", look.tag, {{-150, -4}, {260, 0}, Anchor::kTopRight});
  return picture;
}

IAPItem& AddOfferBanner(SceneObject& parent, std::string_view productId, const Place& place) {
  const PackLook look = LookOfPack(productId);
  SceneObject& plate =
      AddPlate(parent, std::string(productId), look.hue, SizedByDefault(place, kOfferBannerSize)).Object();
  DecorateBanner(plate, look);
  if (look.isVipPass) {
    // Half the width is the right end, and the button's own x added to it keeps the bonus in line
    // with the button.
    const IconLabelled bonus =
        AddIconText(plate, "Bonus", "icons/ticket", fmt::format("+{} now", look.tickets),
                    OutlinedText(38, look.hue), {WidthOf(plate) / 2 + kBannerButton.at.x, 54});
    plate.Add<ShopVipPassItem>().txtBonusTicket = bonus.text;
  }
  // Comes after the pass branch, so that GetOrAdd looks at a plate that already has that branch's
  // component.
  IAPItem& item = plate.GetOrAdd<IAPItem>();
  AddBuyButton(item, productId, kBannerButton);
  return item;
}

HardLevelOffer& AddHardLevelOffer(SceneObject& parent, const Place& place) {
  SceneObject& plate =
      AddPlate(parent, "HardLevelOffer", Hue::Red, SizedByDefault(place, kOfferBannerSize)).Object();
  // Sets no perks, as the row of amounts below takes their place at the same spot.
  DecorateBanner(plate, {.title = "HARD LEVEL OFFER", .picture = "shop/hard_level_offer", .hue = Hue::Red});

  HardLevelOffer& offer = plate.Add<HardLevelOffer>();
  SceneObject& amounts = AddRow(plate, "Amounts", 6, {{kTextMiddle, -24}});
  offer.ticketTxt = AddAmount(amounts, "icons/ticket");
  offer.unscrewTxt = AddAmount(amounts, "icons/booster_unscrew");
  offer.undoTxt = AddAmount(amounts, "icons/booster_undo");

  IAPButton& store = AddStoreButton(plate, ShopTicketConfigAsset::IAP_HARD_LEVEL_OFFER, kBannerButton);
  store.Object().Require<Button>().onClick.Add(&offer, &HardLevelOffer::OnBuyClick);
  ListenToStore(offer, store);
  return offer;
}

}  // namespace pinfall
