/*
 * Builds the tweak controls and the group header in code, and hands them out as templates. Each
 * control builder adds the component first, then the row and its widgets, and stores handles to
 * those widgets in the component. The asset is not known yet at that point: it arrives through
 * SetAsset on the finished control, which fills the empty label.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "valueassets/tweak_controls.h"
#include "valueassets/tweak_layout.h"

namespace pinfall {
namespace {

constexpr float kLabelWidth = 270;
constexpr float kSliderWidth = 270;
constexpr float kValueWidth = 120;
constexpr Vec2 kSwitchSize{170, 88};
constexpr Vec2 kRevertSize{120, 76};
constexpr float kKnobTravel = 41;
constexpr TextStyle kLabelStyle{
    .size = 40, .color = kTweakInk, .align = HorizontalAlign::Left, .shrinkToFit = true};
constexpr TextStyle kValueStyle{.size = 40, .color = kTweakInk, .shrinkToFit = true};

// Turns a distance from the row's left edge into the centre that a Place takes, measured from the
// row's middle. The label, at 30 and 270 wide, gets -480 + 30 + 135 = -315.
float LeftEdge(float x, float width) { return -kTweakRowSize.x / 2 + x + width / 2; }

// Hands the label back through the reference and returns the background, so that a caller can
// decide whether it takes the pointer.
Image& BuildRow(SceneObject& root, Handle<Text>& label) {
  SetRect(root, {.size = kTweakRowSize});
  Image& back = AddImage(root, "Back", "ui/panel", kFillParent, kTweakRowColor);
  label = AddText(root, "Label", "", kLabelStyle, {{LeftEdge(30, kLabelWidth), 0}, {kLabelWidth, 90}});
  return back;
}

Slider& AddTrack(SceneObject& row) {
  // The slider's own area is clear and 88 high, while the bar seen inside it is only 40 high.
  SceneObject& track =
      AddFill(row, "Slider", kClear, {{LeftEdge(360, kSliderWidth), 0}, {kSliderWidth, 88}}).Object();
  AddImage(track, "Track", "ui/bar_track", {.size = {0, 40}, .anchor = {{0, 0.5f}, {1, 0.5f}}},
           kTweakInk.WithAlpha(0.35f));
  // Stretched between the track's ends, the fill is 12 narrower than the track and 12 lower, which
  // leaves a rim of 6 around it.
  Image& fill = AddImage(track, "Fill", "ui/bar_fill", {.size = {-12, 28}, .anchor = {{0, 0.5f}, {1, 0.5f}}},
                         kTweakAccent);
  fill.fillShortens = true;
  Image& knob = AddImage(track, "Knob", "ui/slider_knob", {.anchor = Anchor::kLeft});
  knob.blocksPointer = true;
  Slider& slider = track.Add<Slider>();
  slider.fill = fill;
  slider.knob = knob.Object().Require<UiRect>();
  return slider;
}

Text& AddValue(SceneObject& row) {
  // From the row's left edge, the label covers 30 to 300, the slider 360 to 630, the value 690 to
  // 810 and the button 820 to 940. A wider value would run into the button.
  return AddText(row, "Value", "", kValueStyle, {{LeftEdge(690, kValueWidth), 0}, {kValueWidth, 90}});
}

Button& AddRevert(SceneObject& row) {
  Button& button = AddButton(row, "Revert", "ui/button_grey",
                             {{kTweakRowSize.x / 2 - 20 - kRevertSize.x / 2, 0}, kRevertSize});
  AddText(button.Object(), "Label", "RESET", {.size = 28, .outlineWidth = 3}, {{0, 5}, {100, 50}});
  return button;
}

void BuildToggle(SceneObject& root) {
  VToggle& control = root.Add<VToggle>();
  // The whole row takes the click, as a settings row does.
  BuildRow(root, control.labelTf).blocksPointer = true;
  const Place face{{kTweakRowSize.x / 2 - 20 - kSwitchSize.x / 2, 0}, kSwitchSize};
  Image& off = AddImage(root, "Switch", "ui/toggle_off", face);
  AddImage(off.Object(), "Knob", "ui/toggle_knob", {{-kKnobTravel, 0}});
  // The lit switch is a child that fills the unlit one and has its own knob, so showing or hiding
  // this single object changes the whole picture.
  Image& on = AddImage(off.Object(), "On", "ui/toggle_on", kFillParent);
  AddImage(on.Object(), "Knob", "ui/toggle_knob", {{kKnobTravel, 0}});
  Toggle& toggle = root.Add<Toggle>();
  toggle.checkMark = on.Object();
  control.toggle = toggle;
}

// A whole-number and a decimal slider differ only in the control that reads them.
template <class Control>
void BuildSliderRow(SceneObject& root) {
  // Until SetAsset supplies an asset, the control's Init returns early, so the order in which its
  // widgets are attached does not matter to it.
  Control& control = root.Add<Control>();
  BuildRow(root, control.labelTf);
  control.slider = AddTrack(root);
  control.valueTf = AddValue(root);
  AddRevert(root).onClick.Add(&control, &Control::OnClickRevert);
}

void BuildHeader(SceneObject& root) {
  SetRect(root, {.size = {kTweakRowSize.x, 96}});
  AddImage(root, "Back", "ui/button_blue", kFillParent).blocksPointer = true;
  root.Add<Button>();
  // VariableGroup::Init writes the group's name into the first text that it finds under the
  // header, so another text must not be put ahead of this one.
  AddText(root, "Label", "", {.size = 46, .outlineWidth = 4}, {{0, 6}, {kTweakRowSize.x - 80, 80}});
}

}  // namespace

// The names must match exactly, including case. On an empty result VariableGroup::Init passes over
// the asset, so a new kind of control needs a line here.
std::optional<Template> LoadControlTemplate(std::string_view name) {
  if (name == "Editor_VToggle") return Template{"Editor_VToggle", BuildToggle};
  if (name == "Editor_VIntSlider") return Template{"Editor_VIntSlider", BuildSliderRow<VIntSlider>};
  if (name == "Editor_VSlider") return Template{"Editor_VSlider", BuildSliderRow<VSlider>};
  return std::nullopt;
}

Template TweakGroupHeaderTemplate() { return {"TweakGroupHeader", BuildHeader}; }

}  // namespace pinfall
