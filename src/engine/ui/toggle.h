#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace pinfall {

class ToggleGroup;

// A control that a click turns on or off.
class Toggle : public Control {
 public:
  Event<bool> onValueChanged;
  // Active exactly while the toggle is on. May be empty.
  Handle<SceneObject> checkMark;

  bool IsOn() const { return isOn; }
  // Raises `onValueChanged` when the value changes, after the rest of its group has been turned off.
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  void OnPointerClick() override;

 private:
  friend class ToggleGroup;

  void Awake() override { ShowValue(); }
  void Set(bool value, bool notify);
  void ShowValue();

  Handle<ToggleGroup> group;
  bool isOn = false;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
 public:
  // Whether a click on the toggle that is on turns it off.
  bool allowSwitchOff = false;

  void Add(Toggle& toggle);

 private:
  friend class Toggle;
  std::vector<Handle<Toggle>> toggles;
};

}  // namespace pinfall
