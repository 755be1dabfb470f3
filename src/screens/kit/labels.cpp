/*
 * Builds the kit's labelled pictures: plates, ribbons, pills, badges, bubbles, counters and reward
 * tiles. Simple ones go through AddLabelled, which makes the picture and puts a text inside it;
 * those with an icon are put together by hand. Each returns its parts, so that a caller can keep
 * the text and change it later. Where a piece may come in different sizes, the proportions are
 * taken from its height or text size.
 */
#include "screens/kit/labels.h"

#include "engine/ui/layout_group.h"
#include "screens/kit/panels.h"

namespace pinfall {
namespace {

// Fills the parent but for a margin at each side, raised to the middle of its face.
constexpr Place OnFace(float rise, float margin) { return {{0, rise}, {-2 * margin, 0}, Anchor::kFill}; }

Labelled AddLabelled(SceneObject& parent, std::string name, std::string_view picture, const Place& place,
                     std::string text, const TextStyle& style, const Place& textPlace) {
  SceneObject& object = AddImage(parent, std::move(name), picture, place).Object();
  return {object, AddText(object, "Text", std::move(text), style, textPlace)};
}

}  // namespace

Labelled AddTitlePlate(SceneObject& parent, std::string title, Hue hue, const Place& place) {
  // The text keeps 64 clear at each side for the plate's ends: at the usual width of 620 it has
  // 492.
  return AddLabelled(parent, "Title", "ui/title_" + std::string(HueName(hue)),
                     SizedByDefault(place, {620, 150}), std::move(title), OutlinedText(68, hue),
                     OnFace(8, 64));
}

Labelled AddRibbon(SceneObject& parent, std::string title, Vec2 at) {
  // No size is given, so the ribbon keeps its picture's size, and the text box is fixed to match
  // it.
  return AddLabelled(parent, "Ribbon", "ui/ribbon", {at}, std::move(title), OutlinedText(80, Hue::Red),
                     {{0, 28}, {590, 120}});
}

Labelled AddPill(SceneObject& parent, std::string name, std::string text, Color color, const Place& place) {
  const Image& capsule = AddCapsule(parent, std::move(name), color, SizedByDefault(place, {240, 60}));
  // Read back from the finished capsule, since the place may have left the size to the default. At
  // 60 high the text is 36 and each side keeps a margin of 20.
  const float height = capsule.LocalRect().Size().y;
  return {capsule.Object(), AddText(capsule.Object(), "Text", std::move(text),
                                    PlainText(height * 0.6f, kWhite), OnFace(0, height / 3))};
}

Labelled AddBadge(SceneObject& parent, std::string name, std::string text, const Place& place) {
  return AddLabelled(parent, std::move(name), "ui/badge", SizedByDefault(place, {64, 64}), std::move(text),
                     PlainText(38, kWhite), OnFace(1, 10));
}

Labelled AddTag(SceneObject& parent, std::string name, std::string text, const Place& place) {
  return AddLabelled(parent, std::move(name), "ui/tag", SizedByDefault(place, {220, 70}), std::move(text),
                     OutlinedText(36, Hue::Red), OnFace(3, 36));
}

Labelled AddSpeechBubble(SceneObject& parent, std::string name, std::string text, const Place& place,
                         float tailX) {
  const Labelled bubble =
      AddLabelled(parent, std::move(name), "ui/speech_bubble", SizedByDefault(place, {480, 180}),
                  std::move(text), BodyText(42), {{0, 5}, {-64, -50}, Anchor::kFill});
  const Sprite tail("ui/speech_tail");
  // Hangs from the bottom edge by the pivot of its own picture, raised by 11 so that it joins the
  // bubble. tailX shifts it sideways from the middle.
  AddImage(bubble.object, "Tail", tail,
           {.at = {tailX, 11}, .anchor = Anchor::kBottom, .pivot = tail.Pivot()});
  return bubble;
}

IconLabelled AddCounter(SceneObject& parent, std::string name, std::string_view icon, std::string text,
                        const Place& place) {
  const Image& capsule =
      AddCapsule(parent, std::move(name), Palette::kShade, SizedByDefault(place, {250, 80}));
  SceneObject& object = capsule.Object();
  const float height = capsule.LocalRect().Size().y;
  // The icon is larger than the capsule and sticks out at the left: at a height of 80 it is 104
  // wide around x = 28, so it spans -24 to 80. In a capsule 250 wide the text box is then 146 wide
  // and starts at about 81, just after it.
  Image& picture = AddIcon(object, "Icon", icon, {height * 0.35f, 0}, height * 1.3f);
  // Done afterwards because AddIcon takes only a position and a size. The position is meant from
  // the left edge, so that the icon stays there whatever the width.
  picture.Object().Require<UiRect>().SetAnchor(Anchor::kLeft);
  return {object, picture,
          AddText(object, "Text", std::move(text), PlainText(height * 0.62f, kWhite),
                  {{height * 0.36f, 0}, {-height * 1.3f, 0}, Anchor::kFill})};
}

IconLabelled AddRewardTile(SceneObject& parent, std::string name, std::string_view icon, std::string amount,
                           const Place& place) {
  const Image& card = AddCard(parent, std::move(name), CardLook::Plain, SizedByDefault(place, {220, 250}));
  SceneObject& object = card.Object();
  const Vec2 size = card.LocalRect().Size();
  // The smaller of the two limits wins, so the icon fits wide and tall tiles alike: 220 x 250
  // gives min(154, 145) = 145.
  return {object, AddIcon(object, "Icon", icon, {0, size.y * 0.13f}, std::min(size.x * 0.7f, size.y * 0.58f)),
          AddText(object, "Amount", std::move(amount), OutlinedText(size.y * 0.21f),
                  {{0, 22 + size.y * 0.16f}, {size.x - 36, size.y * 0.3f}, Anchor::kBottom})};
}

IconLabelled AddIconText(SceneObject& parent, std::string name, std::string_view icon, std::string text,
                         const TextStyle& style, Vec2 at) {
  // The gap and the icon follow the text size: a style of 76 gives a gap of 19 and an icon of
  // 106.4.
  SceneObject& row = AddRow(parent, std::move(name), style.size * 0.25f, {at});
  const IconLabelled parts{row, AddIcon(row, "Icon", icon, {}, style.size * 1.4f),
                           AddText(row, "Text", std::move(text), style, {})};
  // Lets the row follow the words, so that icon and text stay centred as a pair when the text is
  // filled in later.
  parts.text.tight = true;
  return parts;
}

}  // namespace pinfall
