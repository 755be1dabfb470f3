#pragma once

#include "screens/system/switches_view.h"

namespace pinfall {

// The player's three switches, and the hidden way into the developer screen.
class Settings : public SwitchesView {
 public:
  bool Show(const GUIParameters& parameter) override;

  void OnCloseBtnlicked() { Hide({}); }
  void OnShowConfigClicked();

 private:
  // Taps on the hidden control in this showing.
  int count = 0;
};

}  // namespace pinfall
