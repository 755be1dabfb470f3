#pragma once

#include <string>
#include <string_view>

#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "screens/kit/theme.h"

namespace pinfall {

// A switch whose knob slides, 170 x 88.
Toggle& AddSwitch(SceneObject& parent, std::string name, const Place& place = {});
// A well with an icon, a label and a switch, all of which take the press. The icon may be empty.
Toggle& AddSwitchRow(SceneObject& parent, std::string name, std::string_view icon, std::string label,
                     const Place& place = {});

struct SoundSwitches {
  Toggle& sound;
  Toggle& music;
  Toggle& haptic;
};
// Three rows, named "Sound", "Music" and "Haptic": 740 x 440 around `at`.
SoundSwitches AddSoundSwitches(SceneObject& parent, Vec2 at);

Slider& AddSlider(SceneObject& parent, std::string name, const Place& place = {});
TextInput& AddInputField(SceneObject& parent, std::string name, std::string placeholder,
                         const Place& place = {});

}  // namespace pinfall
