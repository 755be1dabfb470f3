#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/visual_state_switcher.h"

namespace pinfall {

// One booster that can be taken into the next level.
class BoosterSelectSlot : public Component {
 public:
  // The looks of `visualState`, in order. A last one is named "Free".
  enum Look { kNoneOwned, kOwned, kSelected, kLocked };

  // Raised by a tap, before the slot acts on it.
  Event<BoosterSelectSlot&> OnSelectBooster;

  std::string boosterId;
  Handle<Image> icon;
  Handle<VisualStateSwitcher> visualState;
  Handle<Text> nameText;
  Handle<Text> amountText;
  Handle<Text> levelUnlockText;

  const std::string& BoosterId() const { return boosterId; }
  bool IsSelected() const { return isSelected; }
  // Whether the player owns one.
  bool CanEquippedBooster() const;
  bool IsUnlocked() const;

  // Deselects the slot. An empty id keeps its booster.
  void Init(std::string_view id);
  void RefreshUI();
  void OnSelect();
  void SetFree() { visualState->SetState("Free"); }
  void SetEquippedChecked() { visualState->SetState(kSelected); }

 private:
  void OnDisable() override;

  bool isSelected = false;
};

}  // namespace pinfall
