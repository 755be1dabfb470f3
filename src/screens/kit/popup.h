#pragma once

#include <string>

#include "engine/tween/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/kit/theme.h"

namespace pinfall {

// Brings a popup in and out: its body zooms while the whole fades, so the dimmer always covers the screen.
// On its way out the popup still stops the pointer, but none of its controls answers.
class PopupMotion : public Component {
 public:
  PopupMotion(CanvasGroup& group, SceneObject& body) : group(group), body(body) {}

  // For a popup that is simply activated. A registered screen's handler plays the clips.
  bool popsInOnEnable = true;

  // Each poses the first `PopupMotion` on or below the animator's object, if there is one.
  static AnimationClip ShowClip();
  static AnimationClip HideClip();

 private:
  void OnEnable() override;
  // From 0 to 1.
  void PoseIn(float progress);
  void PoseOut(float progress);

  Handle<CanvasGroup> group;
  Handle<SceneObject> body;
};

struct PopupOptions {
  std::string title;
  // Of the frame. Content has the width less 120, from 120 below the top to 90 above the bottom.
  Vec2 size{900, 900};
  // Of the title plate: blue, green, orange, red or violet.
  Hue hue = Hue::Blue;
  bool closeButton = true;
  Vec2 at{0, 30};
};

struct PopupParts {
  // Fills the screen and zooms. Whatever stands outside the frame goes here.
  SceneObject& body;
  // The content goes here.
  SceneObject& frame;
  // Its parent is the plate, which starts inactive when the title is empty.
  Text& title;
  // Named "Close"; null when there is none. The layout connects it.
  Button* close;
};

// Makes `root` a dimmed screen that blocks the pointer, and answers its empty body. It gets a canvas unless
// it is on one already.
SceneObject& AddDimmedScreen(SceneObject& root);
// The same, with a frame, a title plate and a close button in the body.
PopupParts AddPopup(SceneObject& root, const PopupOptions& options);

}  // namespace pinfall
