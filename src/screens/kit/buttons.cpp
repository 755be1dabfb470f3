/*
 * Builds buttons in layers and keeps their colours in step with their state. AddPictureButton
 * makes the control, its "Face" child and the press effect; AddColoredButton adds a ButtonLook on
 * top, and the text, icon and round variants then hang a label or a glyph on the face and register
 * it with that look. ButtonLook compares hue and interactability with what it last painted and
 * repaints only on a change. The parts are found again by name, so "Face", "Label" and "Icon" must
 * not be renamed.
 */
#include "screens/kit/buttons.h"

#include <stdexcept>

#include "engine/ui/layout_group.h"
#include "framework/gui/effect_button_ctrl.h"

namespace pinfall {
namespace {

constexpr float kPressSeconds = 0.09f;
// A face has a grey picture to change to, but an icon does not, so a disabled icon is dimmed with
// this tint.
constexpr Color kDisabledIcon{0.85f, 0.85f, 0.85f, 0.6f};
// A face's middle is above its picture's, which includes the lip and the shadow.
constexpr float kFaceRise = 10;
constexpr float kLabelMargin = 30;
constexpr float kIconGap = 14;
// Lower buttons scale their corners down with them.
constexpr float kLowestFullButton = 120;

Vec2 SizeOf(const Control& button) { return button.Object().Require<UiRect>().Size(); }
// Follows the scale of the face's borders, so it is right only after AddColoredButton has set
// unitScale: a button 60 high has a scale of 0.5 and a rise of 5, and one of 120 or more has 10.
float RiseOf(const Control& button) { return kFaceRise * FaceOf(button).Require<Image>().unitScale; }

Button& AddColoredButton(SceneObject& parent, std::string name, const std::string& prefix, Hue hue,
                         const Place& place) {
  Button& button = AddPictureButton(parent, std::move(name), prefix + std::string(HueName(hue)), place);
  ButtonLook& look = button.Object().Add<ButtonLook>();
  look.hue = hue;
  look.picturePrefix = prefix;
  look.face = FaceOf(button).Require<Image>();
  look.face->unitScale = std::clamp(SizeOf(button).y / kLowestFullButton, 0.4f, 1.0f);
  return button;
}

void AddLabel(const Button& button, SceneObject& parent, std::string label, const Place& place) {
  ButtonLook& look = button.Object().Require<ButtonLook>();
  look.label =
      AddText(parent, "Label", std::move(label), OutlinedText(SizeOf(button).y * 0.4f, look.hue), place);
}

void AddGlyph(const Button& button, SceneObject& parent, std::string_view icon, Vec2 at, float size) {
  Image& image = AddImage(parent, "Icon", icon, {at, {size, size}});
  image.keepAspect = true;
  button.Object().Require<ButtonLook>().icon = image;
}

SceneObject& PartOf(const Control& button, std::string_view name) {
  // Inactive parts count too, so a hidden label can still be reached. The first match at any depth
  // wins, and the control itself is passed over in case it bears the same name as the part.
  for (SceneObject* part : button.Object().Subtree(Include::Inactive)) {
    if (part->name == name && part != &button.Object()) return *part;
  }
  throw std::logic_error("'" + button.Object().name + "' has no " + std::string(name));
}

}  // namespace

void ButtonLook::LateUpdate() {
  const bool disabled = !Object().Require<Control>().interactable;
  // Before `face` is set nothing is recorded, so shownHue stays empty and the first call with a
  // face paints whatever the hue is.
  if (!face || (hue == shownHue && disabled == shownDisabled)) return;
  // Records the hue asked for, not the grey that may be worn, so the button gets its own colour
  // back once it is interactable.
  shownHue = hue;
  const Hue worn = disabled ? Hue::Grey : hue;
  face->sprite = Sprite(picturePrefix + std::string(HueName(worn)));
  if (label) label->style.outlineColor = label->style.shadowColor = DeepColor(worn);
  // The exchange has to come before the test of `icon`: otherwise a button without an icon would
  // never record its state and would repaint on each call while disabled. The icon's colour is
  // touched only when the state flips, so a change of hue alone keeps a tint it was given.
  if (std::exchange(shownDisabled, disabled) != disabled && icon)
    icon->color = disabled ? kDisabledIcon : kWhite;
}

Button& AddTextButton(SceneObject& parent, std::string name, std::string label, Hue hue, const Place& place) {
  Button& button =
      AddColoredButton(parent, std::move(name), "ui/button_", hue, SizedByDefault(place, kButtonSize));
  // With Anchor::kFill the negative width is an inset: on a face 560 wide the label gets 500.
  AddLabel(button, FaceOf(button), std::move(label),
           {{0, RiseOf(button)}, {-2 * kLabelMargin, 0}, Anchor::kFill});
  return button;
}

Button& AddIconTextButton(SceneObject& parent, std::string name, std::string_view icon, std::string label,
                          Hue hue, const Place& place) {
  Button& button =
      AddColoredButton(parent, std::move(name), "ui/button_", hue, SizedByDefault(place, kButtonSize));
  const Vec2 size = SizeOf(button);
  const float iconSize = size.y * 0.56f;
  SceneObject& row = AddRow(FaceOf(button), "Row", kIconGap, {{0, RiseOf(button)}});
  AddGlyph(button, row, icon, {}, iconSize);
  // The label gets what the icon, the gap and both margins leave: on a 400 x 100 button that is
  // 400 - 56 - 14 - 60 = 270.
  AddLabel(button, row, std::move(label),
           {.size = {size.x - iconSize - kIconGap - 2 * kLabelMargin, size.y}});
  LabelOf(button).tight = true;
  return button;
}

Button& AddIconButton(SceneObject& parent, std::string name, std::string_view icon, Hue hue,
                      const Place& place) {
  Button& button =
      AddColoredButton(parent, std::move(name), "ui/button_", hue, SizedByDefault(place, kIconButtonSize));
  AddGlyph(button, FaceOf(button), icon, {0, RiseOf(button)},
           std::min(SizeOf(button).x, SizeOf(button).y) * 0.66f);
  return button;
}

Button& AddRoundButton(SceneObject& parent, std::string name, std::string_view icon, Hue hue,
                       const Place& place) {
  // The place is passed on as it is, so one without a size takes the size of the round picture in
  // AddPictureButton.
  Button& button = AddColoredButton(parent, std::move(name), "ui/round_", hue, place);
  const float size = SizeOf(button).y;
  AddGlyph(button, FaceOf(button), icon, {0, size * 0.045f}, size * 0.58f);
  return button;
}

Button& AddCloseButton(SceneObject& parent, const Place& place) {
  return AddRoundButton(parent, "Close", "icons/close", Hue::Red, SizedByDefault(place, {120, 120}));
}

Button& AddPictureButton(SceneObject& parent, std::string name, std::string_view picture,
                         const Place& place) {
  const Sprite sprite = picture.empty() ? Sprite() : Sprite(picture);
  // Without a picture there is no useful default size, so such callers give one, as AddLinkButton
  // does. The face is made all the same, only clear, because the press effect and FaceOf need it.
  Button& button = AddButton(parent, std::move(name), "", SizedByDefault(place, sprite.Size()));
  AddPressEffect(button.Object(),
                 AddImage(button.Object(), "Face", sprite, kFillParent, sprite ? kWhite : kClear).Object());
  return button;
}

Button& AddLinkButton(SceneObject& parent, std::string name, std::string label, Color color,
                      const Place& place) {
  // It has no ButtonLook, so its colour does not change when it is not interactable.
  Button& button = AddPictureButton(parent, std::move(name), "", SizedByDefault(place, {kButtonSize.x, 90}));
  AddText(FaceOf(button), "Label", std::move(label), PlainText(SizeOf(button).y / 2, color));
  return button;
}

SceneObject& FaceOf(const Control& button) { return PartOf(button, "Face"); }
Text& LabelOf(const Control& button) { return PartOf(button, "Label").Require<Text>(); }
Image& IconOf(const Control& button) { return PartOf(button, "Icon").Require<Image>(); }

void AddPressEffect(SceneObject& control, SceneObject& moving) {
  auto& effect = control.Add<EffectButtonCtrl>();
  effect.objBtnScale = moving;
  effect.duration = kPressSeconds;
}

}  // namespace pinfall
