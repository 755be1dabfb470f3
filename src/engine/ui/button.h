#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "engine/ui/ui_rect.h"

namespace pinfall {

class Button : public Control {
 public:
  Event<> onClick;
  Event<> onPointerDown;
  // Follows every `onPointerDown`, also when the button has been hidden meanwhile.
  Event<> onPointerUp;

  void OnPointerDown(Vec2 /*point*/) override { onPointerDown.Raise(); }
  void OnPointerUp() override { onPointerUp.Raise(); }
  void OnPointerClick() override { onClick.Raise(); }
};

// A new child with an image and a button. Without a picture it is invisible, and still takes presses.
Button& AddButton(SceneObject& parent, std::string name, std::string_view sprite,
                  const Place& place = kFillParent);

}  // namespace pinfall
