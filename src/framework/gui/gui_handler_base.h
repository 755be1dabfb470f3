#pragma once

#include <optional>
#include <string>

#include "engine/scene/template.h"
#include "engine/tween/animator.h"
#include "engine/tween/curve.h"
#include "framework/gui/gui_base.h"
#include "framework/gui/resting_layout.h"

namespace pinfall {

class Camera;
class Canvas;

enum class GUIStatus { Invalid, Ready, Showing, Showed, Hiding, Hidden };
enum class GUIAnimationType { None, AnimationClip, Scripting };
// What becomes of the view at the end of a hide.
enum class GUIHideAction { Disable, Destroy };

// One screen's status and transitions. It makes the view from a template when the screen is first shown.
class GUIHandlerBase : public Component {
 public:
  // Holds a `GUIBase` and a `Canvas`.
  Template guiTemplateObj;
  // Whether the open screen keeps the back key from those below it.
  bool processBackKey = true;
  // Nothing reads it: the view is always made from the template.
  bool instantiateTemplate = true;
  // A screen without a name never hears the back key.
  std::string guiName;
  Handle<Camera> guiCamera;

  GUIAnimationType guiAnimType = GUIAnimationType::None;
  // Scripted transitions move the canvas's direct children.
  GUIAnimShowHide showAnim = GUIAnimShowHide::Direct;
  Curve showCurve;
  GUIAnimShowHide hideAnim = GUIAnimShowHide::Direct;
  Curve hideCurve;
  // Clip transitions play on the view's `animController`.
  std::optional<AnimationClip> showAnimClip;
  std::optional<AnimationClip> hideAnimClip;
  GUIHideAction hideAction = GUIHideAction::Disable;

  // The parent of the view. Unless preset it is the object named "GUIRoot", which is made when missing.
  Handle<SceneObject> rootGUI;

  // The handler alone changes these.
  GUIStatus status = GUIStatus::Invalid;
  Handle<SceneObject> guiObject;
  Handle<GUIBase> gui;
  Handle<Canvas> guiCanvas;

  // Emptied whenever a view is connected.
  Event<> onBeginShowing;
  Event<> onEndShowing;
  Event<> onBeginHidding;
  Event<> onEndHidding;

  // Makes the view unless there is one. A failure is logged, and leaves the status `Invalid`.
  bool Init();
  // False when the view can't be made. A screen that is already open keeps its old parameters.
  virtual bool Show(const GUIParameters& parameter);
  virtual void Hide(const GUIParameters& parameter);

  // False while the screen is still on its way in.
  bool IsShowed() const { return status == GUIStatus::Showed; }
  // On its way in, or there.
  bool IsOpen() const { return status == GUIStatus::Showing || IsShowed(); }
  // Null without a view. Throws for a view of another class.
  template <std::derived_from<GUIBase> T>
  T* GetGUI() const {
    return gui ? &dynamic_cast<T&>(*gui) : nullptr;
  }

 protected:
  // The view's new root object, or null.
  virtual SceneObject* InitExc();
  void OnEnable() override;

 private:
  void ConnectView();
  void ShowAtOnce(const GUIParameters& parameter);
  // Stops the running transition, and answers the number of the one that follows it.
  unsigned Interrupt(GUIStatus newStatus);
  // False once a callback has begun another transition, or the view is gone.
  bool IsCurrent(unsigned number) const { return number == transitionCount && gui; }
  void StartTransition(GUIStatus newStatus, Routine routine);
  Routine IShow(GUIParameters parameter);
  Routine IHide(GUIParameters parameter);
  Routine IAnimate(GUIAnimShowHide kind, Curve curve, std::string clipState);

  RestingLayout layout;
  // The running show, hide or wait for destruction.
  RoutineHandle transition;
  unsigned transitionCount = 0;
};

}  // namespace pinfall
