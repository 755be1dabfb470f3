#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pinfall {

// One line that the player types at the end of. A press gives it the keyboard; enter, escape or a press
// elsewhere ends the edit.
class TextInput : public Control {
 public:
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  // Shows a dot for each character.
  bool masked = false;
  // In characters.
  std::size_t maxLength = 256;

  // Left-aligned, and filling a clipped parent: it slides so that its end stays in view.
  Handle<Text> label;
  // Shown while the value is empty. May be empty, as may the caret, which is the label's child.
  Handle<Text> placeholder;
  Handle<Image> caret;

  const std::string& Value() const { return value; }
  // Raises `onValueChanged` when the value changes.
  void SetValue(std::string newValue);
  void SetValueWithoutNotify(std::string newValue);

  bool IsFocused() const;
  void Focus();
  void EndEdit();

  void OnPointerDown(Vec2 point) override;

 private:
  void OnEnable() override { ShowValue(); }
  void OnDisable() override { EndEdit(); }
  void Update() override;
  void Type(const std::string& typed);
  void ShowValue();

  std::string value;
  std::uint64_t focusFrame = 0;
  double blinkStart = 0;
};

// A new child with a background picture, a label, a placeholder and a caret.
TextInput& AddTextInput(SceneObject& parent, std::string name, std::string_view sprite,
                        std::string placeholder, TextStyle style, const Place& place);

}  // namespace pinfall
