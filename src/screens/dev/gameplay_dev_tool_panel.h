#pragma once

#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace pinfall {

// The level screen's developer panel: jumps between stages, flashes and sizes the touch areas, and shows the
// AB configuration. The sizes that it stores are read by the board, the tap radius at once and the others at
// the next stage. Under each size's name stands the range that it takes, in red while the input holds a value
// that was refused or that the board ignores.
class GameplayDevToolPanel : public Component {
 public:
  // The panel, once it has woken.
  static inline Handle<GameplayDevToolPanel> Instance;

  // Set by the layout.
  Handle<SceneObject> panelGroup;
  Handle<TextInput> levelInput;
  Handle<Toggle> debugTouchToggle;
  Handle<TextInput> holeSizeInput;
  Handle<TextInput> boltSizeInput;
  Handle<TextInput> touchSizeInput;
  // Each with the looks "Normal" and "Refused".
  Handle<Text> holeSizeRange;
  Handle<Text> boltSizeRange;
  Handle<Text> touchSizeRange;
  Handle<Text> abTestText;

  void ToggleShowDevTool();
  void NextLevelBtnClicked();
  void PreviousLevelBtnClicked();
  // The input counts from 1.
  void SetLevelBtnClicked();
  void OnDebugTouchToggleChanged(bool isOn);
  // Each stores its input when it is a number in its range, and otherwise marks it refused. 0 removes the
  // override.
  void SetHoleTouchColliderSize();
  void SetBoltTouchColliderSize();
  void SetTouchSize();

 private:
  void Awake() override { Instance = this; }
  void Start() override;
};

}  // namespace pinfall
