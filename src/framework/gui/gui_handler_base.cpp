/*
 * Opens and closes one screen, making its view on demand. `Show` and `Hide` set the status and
 * start a routine that raises the view's callbacks around an animation. A callback may itself show
 * or hide the screen, so each transition takes a number from `transitionCount`, and checks with
 * `IsCurrent` whether it has been overtaken before it goes on.
 */
#include "framework/gui/gui_handler_base.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "framework/gui/gui_animation.h"

namespace pinfall {
namespace {

constexpr const char* kRootName = "GUIRoot";
constexpr const char* kShowState = "showAnimClip";
constexpr const char* kHideState = "hideAnimClip";
constexpr float kStepTime = 0.02f;
constexpr float kDestroyDelay = 0.2f;

}  // namespace

bool GUIHandlerBase::Init() {
  // The view is checked as well as the status: one that was destroyed elsewhere leaves the status
  // behind, and has to be made again.
  if (status != GUIStatus::Invalid && gui) return true;
  status = GUIStatus::Invalid;
  guiObject = InitExc();
  if (!guiObject) return false;
  try {
    if (!gui || !guiCanvas) throw std::runtime_error("the template lacks a view or a canvas");
    // Recorded before a transition has moved anything, as this is the layout that scripted ones
    // restore.
    layout.Record(guiCanvas->Object());
    if (guiAnimType == GUIAnimationType::AnimationClip && gui->animController) {
      if (showAnimClip) gui->animController->AddClip(kShowState, *showAnimClip);
      if (hideAnimClip) gui->animController->AddClip(kHideState, *hideAnimClip);
    }
  } catch (const std::exception& error) {
    Log::Error("Init GUI panel - Init {}Exception - {}", ShortTypeName(typeid(*this)), error.what());
    DestroyNow(*guiObject);
    return false;
  }
  status = GUIStatus::Ready;
  return true;
}

SceneObject* GUIHandlerBase::InitExc() {
  try {
    if (!rootGUI) rootGUI = Scenes::FindObject(kRootName);
    if (!rootGUI) rootGUI = SceneObject::Create(kRootName);
    SceneObject& root = Instantiate(guiTemplateObj, rootGUI.Get());
    gui = root.GetInChildren<GUIBase>();
    if (gui) ConnectView();
    guiCanvas = root.GetInChildren<Canvas>();
    if (guiCanvas) {
      guiCanvas->renderMode = RenderMode::ScreenSpaceCamera;
      guiCanvas->camera = guiCamera;
    }
    return &root;
  } catch (const std::exception& error) {
    Log::Error("Error:{}", error.what());
    return nullptr;
  }
}

void GUIHandlerBase::OnEnable() {
  if (gui) ConnectView();
}

void GUIHandlerBase::ConnectView() {
  const auto connect = [this](Event<>& event, void (GUIBase::*hook)()) {
    // `OnEnable` connects the same view again, so the old hooks go first.
    event.Clear();
    event.Add(gui.Get(), hook);
  };
  gui->handler = this;
  connect(onBeginShowing, &GUIBase::OnBeginShowing);
  connect(onEndShowing, &GUIBase::OnEndShowing);
  connect(onBeginHidding, &GUIBase::OnBeginHidding);
  connect(onEndHidding, &GUIBase::OnEndHidding);
}

bool GUIHandlerBase::Show(const GUIParameters& parameter) {
  Init();
  if (status == GUIStatus::Invalid) {
    Log::Info("Invalid status!");
    return false;
  }
  if (IsOpen()) return true;
  // A screen without animation that is still `Hiding` takes the routine too, where its callbacks
  // are guarded.
  if (guiAnimType == GUIAnimationType::None && status != GUIStatus::Hiding) {
    ShowAtOnce(parameter);
  } else {
    StartTransition(GUIStatus::Showing, IShow(parameter));
  }
  return true;
}

void GUIHandlerBase::Hide(const GUIParameters& parameter) {
  if (!guiObject) return;
  if (status == GUIStatus::Invalid) {
    Log::Info("Invalid status!");
  } else if (IsOpen() || status == GUIStatus::Ready) {
    StartTransition(GUIStatus::Hiding, IHide(parameter));
  }
}

void GUIHandlerBase::ShowAtOnce(const GUIParameters& parameter) {
  // The status is `Showed` before the view's `Show` runs, so the call that it makes back to the
  // handler returns at once.
  const unsigned own = Interrupt(GUIStatus::Showed);
  guiObject->SetActive(true);
  gui->Show(parameter);
  if (IsCurrent(own)) onBeginShowing.Raise();
  if (IsCurrent(own)) onEndShowing.Raise();
}

unsigned GUIHandlerBase::Interrupt(GUIStatus newStatus) {
  transition.Stop();
  status = newStatus;
  return ++transitionCount;
}

void GUIHandlerBase::StartTransition(GUIStatus newStatus, Routine routine) {
  const unsigned own = Interrupt(newStatus);
  const RoutineHandle started = StartRoutine(std::move(routine));
  // The routine may call back into `Show` or `Hide` before `StartRoutine` returns. Say this is
  // number 5 and its callback hides the screen: number 6 is then stored in `transition`, so 5 is
  // stopped here and must not replace it.
  if (IsCurrent(own)) {
    transition = started;
  } else {
    started.Stop();
  }
}

// A view's callbacks are guarded: a screen that throws must not stay half open, in front of the game.
Routine GUIHandlerBase::IShow(GUIParameters parameter) {
  const unsigned own = transitionCount;
  guiObject->SetActive(true);
  Guarded([&] { gui->Show(parameter); });
  if (IsCurrent(own)) Guarded([&] { onBeginShowing.Raise(); });
  if (!IsCurrent(own)) co_return;
  // The elements play alongside the screen's own transition, which does not wait for them.
  for (GUIAnimation* element : guiObject->GetAllInChildren<GUIAnimation>()) {
    if (element->autoPlay) element->PlayGUIAnimation();
  }

  co_await IAnimate(showAnim, showCurve, kShowState);
  Guarded([&] { onEndShowing.Raise(); });
  // Follows the end callback, so `IsShowed` is still false inside it, unlike in `ShowAtOnce`.
  if (IsCurrent(own)) status = GUIStatus::Showed;
}

Routine GUIHandlerBase::IHide(GUIParameters parameter) {
  const unsigned own = transitionCount;
  Guarded([&] { onBeginHidding.Raise(); });
  if (!IsCurrent(own)) co_return;

  co_await IAnimate(hideAnim, hideCurve, kHideState);
  Guarded([&] { onEndHidding.Raise(); });
  if (!IsCurrent(own)) co_return;
  for (GUIAnimation* element : guiObject->GetAllInChildren<GUIAnimation>()) element->ForceEndAnim();
  // Needed when the handler's side began the close. The view's `Hide` calls the handler back,
  // which ignores it because the status is still `Hiding`.
  if (!gui->selfHide) Guarded([&] { gui->Hide(parameter); });
  if (!IsCurrent(own)) co_return;
  status = GUIStatus::Hidden;
  guiObject->SetActive(false);
  if (hideAction != GUIHideAction::Destroy) co_return;

  // A `Show` during this wait stops the routine, and the view is used again instead of being
  // destroyed.
  co_await Seconds(kDestroyDelay);
  if (guiObject) Destroy(*guiObject);
  // Makes the next `Show` build a new view.
  status = GUIStatus::Invalid;
}

Routine GUIHandlerBase::IAnimate(GUIAnimShowHide kind, Curve curve, std::string clipState) {
  if (guiAnimType == GUIAnimationType::AnimationClip) {
    const AnimationClip* clip = gui->animController ? gui->animController->Clip(clipState) : nullptr;
    if (!clip) co_return;
    gui->animController->Play(clipState);
    co_await Seconds(clip->length);
  } else if (guiAnimType == GUIAnimationType::Scripting) {
    const bool moves = kind != GUIAnimShowHide::Direct && layout.Matches();
    const float duration = moves ? curve.EndTime() - curve.StartTime() : 0;
    const double start = Time::Now();
    for (float elapsed = 0; elapsed < duration;) {
      layout.Pose(kind, curve.Evaluate(elapsed));
      // Read from the clock and not summed from steps, so a slow frame skips ahead in the curve
      // instead of lengthening the transition.
      elapsed = static_cast<float>(Time::Now() - start);
      co_await Seconds(kStepTime);
    }
    // Runs after a hide as well, so the next show finds the children at rest.
    layout.Restore();
  }
}

}  // namespace pinfall
