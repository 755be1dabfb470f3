#pragma once

#include "framework/gui/gui_base.h"
#include "screens/kit/inputs.h"

namespace pinfall {

// A screen with the player's switches for sound, music and vibration.
class SwitchesView : public GUIBase {
 public:
  // For the layout.
  void Connect(const SoundSwitches& switches);

  bool Show(const GUIParameters& parameter) override;

  void OnMusicClicked(bool isOn);
  void OnSFXClicked(bool isOn);
  void OnHapticClicked(bool isOn);

 private:
  Handle<Toggle> soundToggle;
  Handle<Toggle> musicToggle;
  Handle<Toggle> hapticToggle;
  bool enableSound = true;
  bool enableMusic = true;
  bool enableHaptic = true;
};

}  // namespace pinfall
