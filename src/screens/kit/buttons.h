#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/kit/theme.h"

// Every button here sinks, clicks and ticks when pressed. Only its child "Face" moves, so the button's own
// scale is free for other motion. A place without a size gets the usual one.

namespace pinfall {

// Colours a button, and greys it while it is not interactable.
class ButtonLook : public Component {
 public:
  Hue hue = Hue::Green;
  // The face's picture is this and the hue's name.
  std::string picturePrefix;
  Handle<Image> face;
  // Either may be empty.
  Handle<Text> label;
  Handle<Image> icon;

 private:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;

  std::optional<Hue> shownHue;
  bool shownDisabled = false;
};

Button& AddTextButton(SceneObject& parent, std::string name, std::string label, Hue hue,
                      const Place& place = {});
// The icon stands before the label, and the two stay centred when the label changes.
Button& AddIconTextButton(SceneObject& parent, std::string name, std::string_view icon, std::string label,
                          Hue hue, const Place& place = {});
// A rounded square.
Button& AddIconButton(SceneObject& parent, std::string name, std::string_view icon, Hue hue,
                      const Place& place = {});
// In red, blue, green or grey.
Button& AddRoundButton(SceneObject& parent, std::string name, std::string_view icon, Hue hue,
                       const Place& place = {});
// Named "Close".
Button& AddCloseButton(SceneObject& parent, const Place& place);
// Any picture as a button, such as a card; without one, only what is added to its face shows.
Button& AddPictureButton(SceneObject& parent, std::string name, std::string_view picture,
                         const Place& place = {});
// Bare words, for a choice that should not compete with the main button.
Button& AddLinkButton(SceneObject& parent, std::string name, std::string label, Color color,
                      const Place& place = {});

// The parts of a button made here. Each throws when the button has no such part.
SceneObject& FaceOf(const Control& button);
Text& LabelOf(const Control& button);
Image& IconOf(const Control& button);

// Gives a control of one's own the same answer to a press. `moving` is what sinks.
void AddPressEffect(SceneObject& control, SceneObject& moving);

}  // namespace pinfall
