#pragma once

#include "engine/ui/toggle.h"
#include "framework/gui/gui_base.h"

namespace pinfall {

// The player's three switches, and the hidden way into the developer screen.
class Settings : public GUIBase {
 public:
  Handle<Toggle> soundToggle;
  Handle<Toggle> musicToggle;
  Handle<Toggle> hapticToggle;

  bool Show(const GUIParameters& parameter) override;

  void OnCloseBtnlicked() { Hide({}); }
  void OnMusicClicked(bool isOn);
  void OnSFXClicked(bool isOn);
  void OnHapticClicked(bool isOn);
  void OnShowConfigClicked();

 private:
  bool enableSound = true;
  bool enableMusic = true;
  bool enableHaptic = true;
  // Taps on the hidden control in this showing.
  int count = 0;
};

}  // namespace pinfall
