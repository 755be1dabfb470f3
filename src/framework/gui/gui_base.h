#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "framework/gui/gui_parameters.h"

namespace pinfall {

class Animator;
class GUIHandlerBase;

// A screen's view: the component on the root of its objects. Its handler calls `Show` once as the screen
// opens; `Hide` runs once as it closes, whichever side closed it. Overrides of the two call the base.
class GUIBase : public Component {
 public:
  // Set by the handler.
  Handle<GUIHandlerBase> handler;
  // Plays the clip transitions.
  Handle<Animator> animController;
  bool isCheckScale = true;
  // The view's `Hide` has run since its last `Show`.
  bool selfHide = false;
  // Raised by the back key while this screen is on top.
  Event<> onBackKeyAndroid;

  // False without a handler.
  virtual bool Show(const GUIParameters& parameter);
  // A close button calls `Hide({})`.
  virtual void Hide(const GUIParameters& parameter);

  virtual void OnBeginShowing() {}
  virtual void OnEndShowing() {}
  virtual void OnBeginHidding() {}
  virtual void OnEndHidding() {}
  virtual void OnBackKeyAndroid() {}

  // Makes the canvas follow the height of a screen that is wider than 9:16, and the width of any other.
  void CheckScale();
  // Inactive buttons too.
  void AddActionToAllButton(const Action& action);

 protected:
  // Watches the back key.
  void Update() override;
};

}  // namespace pinfall
