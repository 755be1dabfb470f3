/*
 * Switches toggles and keeps those of a group exclusive.
 */
#include "engine/ui/toggle.h"

namespace pinfall {

void Toggle::OnPointerClick() {
  if (!isOn || !group || group->allowSwitchOff) SetIsOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
  // The new state is stored first. The others are set to off, so their calls skip the group loop
  // and the recursion ends there.
  if (std::exchange(isOn, value) == value) return;
  if (isOn && group) {
    for (Toggle& other : Alive(group->toggles)) {
      if (&other != this) other.Set(false, notify);
    }
  }
  ShowValue();
  if (notify) onValueChanged.Raise(isOn);
}

void Toggle::ShowValue() {
  if (checkMark) checkMark->SetActive(isOn);
}

void ToggleGroup::Add(Toggle& toggle) {
  toggle.group = this;
  toggles.emplace_back(toggle);
}

}  // namespace pinfall
