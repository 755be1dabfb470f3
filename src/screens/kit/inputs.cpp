/*
 * Builds the switches, sliders and text fields of the kit. Both kinds of switch go through
 * MakeSwitch, which pairs a Toggle that holds the state with a SwitchLook that reads it each frame
 * and draws it, so code that changes the toggle need not touch the pictures. The sound rows are
 * switch rows with a slash added over the icon. A slider reuses the progress bar as its track.
 */
#include "screens/kit/inputs.h"

#include "engine/core/time.h"
#include "screens/kit/buttons.h"
#include "screens/kit/panels.h"

namespace pinfall {
namespace {

constexpr Vec2 kSwitchSize{170, 88};
constexpr Vec2 kRowSize{740, 132};
// Leaves 22 between rows 132 high; three rows take 2 * 154 + 132 = 440.
constexpr float kRowPitch = 154;
// How far the knob goes to each side of the middle.
constexpr float kKnobTravel = 41;
constexpr float kSlideSeconds = 0.12f;

// Follows a toggle: at once as it appears, and with a slide afterwards.
class SwitchLook : public Component {
 public:
  Handle<Toggle> toggle;
  Handle<Image> onTrack;
  Handle<SceneObject> knob;
  // Shown while the switch is off. May be empty.
  Handle<Image> offMark;

 private:
  // Forgetting the position makes the next update jump straight to the toggle's state, so a
  // reopened screen does not replay a slide.
  void OnEnable() override { position.reset(); }

  void LateUpdate() override {
    const float target = toggle->IsOn() ? 1 : 0;
    const float step = Time::RealDelta() / kSlideSeconds;
    // Moves towards the target by at most one step and cannot overshoot it. A frame of 0.03 s is a
    // step of 0.25, so switching on passes through 0.25, 0.5 and 0.75 to 1.
    position = position ? std::clamp(target, *position - step, *position + step) : target;
    // The "on" picture lies over the "off" one, so its alpha alone blends between the two.
    onTrack->color.a = *position;
    knob->SetLocalPosition({Lerp(-kKnobTravel, kKnobTravel, *position), 0});
    if (offMark) offMark->color.a = 1 - *position;
  }

  // From 0 when off to 1 when on.
  std::optional<float> position;
};

// Makes `control` a toggle, and draws its switch at a place inside it.
Toggle& MakeSwitch(SceneObject& control, const Place& place) {
  Toggle& toggle = control.Add<Toggle>();
  SceneObject& face = AddImage(control, "Face", "ui/toggle_off", place).Object();
  SwitchLook& look = control.Add<SwitchLook>();
  // SwitchLook uses these three handles without testing them, so they must be set before its first
  // update.
  look.toggle = toggle;
  look.onTrack = AddImage(face, "On", "ui/toggle_on", kFillParent);
  look.knob = AddImage(face, "Knob", "ui/toggle_knob").Object();
  AddPressEffect(control, face);
  return toggle;
}

Toggle& AddSoundRow(SceneObject& parent, std::string name, std::string_view icon, std::string label,
                    Vec2 at) {
  Toggle& toggle = AddSwitchRow(parent, std::move(name), icon, std::move(label), {at});
  // The slash is a child of the icon, so it covers just that. IconOf throws for a row without an
  // icon, so these rows need one.
  toggle.Object().Require<SwitchLook>().offMark =
      AddImage(IconOf(toggle).Object(), "Off", "icons/off_slash", kFillParent);
  return toggle;
}

}  // namespace

Toggle& AddSwitch(SceneObject& parent, std::string name, const Place& place) {
  return MakeSwitch(AddFill(parent, std::move(name), kClear, SizedByDefault(place, kSwitchSize)).Object(),
                    {});
}

Toggle& AddSwitchRow(SceneObject& parent, std::string name, std::string_view icon, std::string label,
                     const Place& place) {
  SceneObject& row = AddWell(parent, std::move(name), SizedByDefault(place, kRowSize)).Object();
  if (!icon.empty()) {
    SceneObject& disc =
        AddImage(row, "Disc", "ui/round_blue", {{76, -3}, {104, 104}, Anchor::kLeft}).Object();
    AddIcon(disc, "Icon", icon, {0, 5}, 68);
  }
  // The disc ends at 76 + 52 = 128, and the label starts 24 after it; without an icon only a
  // margin is kept.
  const float left = icon.empty() ? 36 : 152;
  const float right = kSwitchSize.x + 48;
  // In a row of 740 with an icon, left is 152 and right is 218: the label is 370 wide and its
  // middle lies 33 left of the row's, so it runs from 152 to 522.
  AddText(row, "Label", std::move(label), Aligned(PlainText(52), HorizontalAlign::Left),
          {{(left - right) / 2, 0}, {-left - right, 0}, Anchor::kFill});
  // The row itself is the control, so a press on the label or the icon flips the switch too,
  // though only the switch's face sinks.
  return MakeSwitch(row, {.at = {-right / 2 - 4, 0}, .anchor = Anchor::kRight});
}

SoundSwitches AddSoundSwitches(SceneObject& parent, Vec2 at) {
  return {AddSoundRow(parent, "Sound", "icons/sound", "SOUND", at + Vec2{0, kRowPitch}),
          AddSoundRow(parent, "Music", "icons/music", "MUSIC", at),
          AddSoundRow(parent, "Haptic", "icons/haptic", "VIBRATION", at - Vec2{0, kRowPitch})};
}

Slider& AddSlider(SceneObject& parent, std::string name, const Place& place) {
  // The clear field is 88 high against the track's 40, which gives the finger more to hit than
  // what is drawn.
  SceneObject& object = AddFill(parent, std::move(name), kClear, SizedByDefault(place, {600, 88})).Object();
  const ProgressBarParts bar =
      AddProgressBar(object, "Track", {.size = {0, 40}, .anchor = {{0, 0.5f}, {1, 0.5f}}}, Palette::kBlue);
  Image& knob = AddImage(object, "Knob", "ui/slider_knob", {.anchor = Anchor::kLeft});
  knob.blocksPointer = true;

  Slider& slider = object.Add<Slider>();
  slider.fill = bar.fill;
  slider.knob = knob.Object().Require<UiRect>();
  // Only the knob sinks; the track stays still under it.
  AddPressEffect(object, knob.Object());
  return slider;
}

TextInput& AddInputField(SceneObject& parent, std::string name, std::string placeholder, const Place& place) {
  return AddTextInput(parent, std::move(name), "ui/input_field", std::move(placeholder), PlainText(44),
                      SizedByDefault(place, {600, 96}));
}

}  // namespace pinfall
