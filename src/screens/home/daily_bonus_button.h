#pragma once

#include "engine/ui/button.h"

namespace pinfall {

// Opens the login calendar, and wears a mark while today's tickets wait. It hides itself while the calendar
// is switched off.
class DailyBonusButton : public Component {
 public:
  Handle<Button> button;
  Handle<SceneObject> checkIcon;

  void OnClick();
  void Refresh(int ticket);

 private:
  void OnEnable() override;
  void Start() override { button->onClick.Add(this, &DailyBonusButton::OnClick); }
  void OnDisable() override;

  bool canClick = false;
};

// An icon button named "Daily".
DailyBonusButton& AddDailyBonusButton(SceneObject& parent, const Place& place);

}  // namespace pinfall
