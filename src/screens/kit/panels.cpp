/*
 * Builds the plain furniture of screens on top of `AddImage`, mostly by choosing a picture and
 * passing the place on. Capsules and progress bars also go through `WithRoundEnds`, which measures
 * the finished rectangle and therefore runs after the image has been placed. The scroll grid
 * combines a scroll view with a layout group on its content.
 */
#include "screens/kit/panels.h"

#include "engine/ui/layout_group.h"

namespace pinfall {
namespace {

constexpr float kScrollPadding = 24;
constexpr float kDotAlpha = 0.07f;

// Scales the picture's round ends to the rectangle's height.
Image& WithRoundEnds(Image& image) {
  // A picture 112 high in a rectangle 56 high gets 0.5. This is worked out once, so a later change
  // of height needs it again.
  image.unitScale = image.LocalRect().Size().y / image.sprite.Size().y;
  return image;
}

}  // namespace

Image& AddIcon(SceneObject& parent, std::string name, std::string_view picture, Vec2 at, float size) {
  Image& icon = AddImage(parent, std::move(name), picture, {at, {size, size}});
  icon.drawMode = DrawMode::Simple;
  // The square is only a limit: a picture that is not square keeps its proportions inside it.
  icon.keepAspect = true;
  return icon;
}

Sprite CardSprite(CardLook look) {
  // In the order of `CardLook`, whose value is the index: `Gold` is 3 and gives "ui/card_gold". A
  // new look needs its picture at the same position.
  constexpr std::string_view kPictures[] = {"ui/card", "ui/card_selected", "ui/card_locked", "ui/card_gold"};
  return Sprite(kPictures[static_cast<int>(look)]);
}

Image& AddCard(SceneObject& parent, std::string name, CardLook look, const Place& place) {
  return AddImage(parent, std::move(name), CardSprite(look), place);
}

Image& AddWell(SceneObject& parent, std::string name, const Place& place) {
  return AddImage(parent, std::move(name), "ui/panel_inset", place);
}

Image& AddPanel(SceneObject& parent, std::string name, Color color, const Place& place) {
  return AddImage(parent, std::move(name), "ui/panel", place, color);
}

Image& AddPlate(SceneObject& parent, std::string name, Hue hue, const Place& place) {
  // The hue's name ends the picture's name, so `Hue::Green` gives "ui/button_green". Any hue used
  // here needs such a picture.
  return AddImage(parent, std::move(name), "ui/button_" + std::string(HueName(hue)), place);
}

Image& AddCapsule(SceneObject& parent, std::string name, Color color, const Place& place) {
  return WithRoundEnds(AddImage(parent, std::move(name), "ui/pill", place, color));
}

SceneObject& AddBackdrop(SceneObject& parent, Color top, Color bottom) {
  // The blocker itself carries the bottom colour; the gradient over it is tinted with the top one,
  // and the faint dots come last.
  SceneObject& backdrop = AddBlocker(parent, "Backdrop", bottom).Object();
  AddImage(backdrop, "Gradient", "ui/gradient_vertical", kFillParent, top);
  AddImage(backdrop, "Dots", "ui/dots_tile", kFillParent, kWhite.WithAlpha(kDotAlpha)).drawMode =
      DrawMode::Tiled;
  return backdrop;
}

ProgressBarParts AddProgressBar(SceneObject& parent, std::string name, const Place& place, Color fill,
                                Color track) {
  // A side that the place neither sets nor spans becomes 600 wide or 56 high before the ends are
  // scaled.
  const Image& groove = WithRoundEnds(
      AddImage(parent, std::move(name), "ui/bar_track", SizedByDefault(place, {600, 56}), track));
  SceneObject& object = groove.Object();
  // The rim is 6 in the picture's own units, so it must shrink and grow with the round ends: a
  // scale of 0.5 makes it 3. Read it only after `WithRoundEnds` has set the scale.
  const float rim = 6 * groove.unitScale;
  // The fill is lower than the groove by the rim on both sides, so it gets a scale of its own from
  // its own height.
  Image& bar = WithRoundEnds(AddImage(object, "Fill", "ui/bar_fill", Inset(rim, rim), fill));
  bar.fillShortens = true;
  bar.fillAmount = 0;
  // The text follows the groove's height: 56 gives a size of about 35.
  return {object, bar, AddText(object, "Text", "", OutlinedText(groove.LocalRect().Size().y * 0.62f))};
}

ScrollView& AddScrollGrid(SceneObject& parent, std::string name, int columns, Vec2 spacing,
                          const Place& place) {
  ScrollView& view = AddScrollView(parent, std::move(name), Flow::Down, place);
  LayoutGroup& grid = view.content->Object().Add<LayoutGroup>();
  grid.columns = columns;
  grid.spacing = spacing;
  // A list is the same grid with one column; the alignment is the only other setting that depends
  // on the count.
  grid.alignLeft = columns > 1;
  grid.fitHeight = true;
  grid.padding = {0, kScrollPadding};
  return view;
}

}  // namespace pinfall
