/*
 * Turns the frame's pointer and wheel state into calls on the object under the pointer. A press
 * remembers its receiver, its handlers and the scroll views around it; later moves and the release
 * go to those, wherever the pointer is by then. Once the pointer has moved far enough, a scroll
 * view may take the press over, and from then on it alone gets the movement. The state between
 * frames lives in one Pointer.
 */
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace pinfall {
namespace {

using detail::CanvasItem;
using detail::HitTest;

// In screen units.
constexpr float kDragThreshold = 24;

// One press, from down to up.
struct Press {
  Vec2 screenPoint;
  Handle<SceneObject> receiver;
  // The enabled handlers on the receiver as the press began.
  std::vector<Handle<Component>> handlers;
  bool hasLeft = false;
  // Those that may take the press over, the innermost first, and the one that has.
  std::vector<Handle<ScrollView>> scrollViews;
  Handle<ScrollView> dragged;
};

struct Pointer {
  std::optional<Vec2> screenPoint;
  bool isOverUi = false;
  Press press;
};
PerRun<Pointer> pointer;

template <class... Args>
void Tell(const Press& press, void (PointerHandler::*event)(Args...), Args... args) {
  // The cast cannot fail, since BeginPress stores only components that have passed it.
  for (Component& handler : Alive(press.handlers))
    Guarded([&] { (dynamic_cast<PointerHandler&>(handler).*event)(args...); });
}

std::vector<Handle<ScrollView>> ScrollViewsAround(const CanvasItem* hit) {
  std::vector<Handle<ScrollView>> views;
  // A hit that is not interactable yields no views, so neither the wheel nor a drag over it
  // scrolls.
  if (!hit || !hit->interactable) return views;
  for (SceneObject* object = &hit->graphic->Object(); object; object = object->Parent()) {
    if (auto* view = object->Get<ScrollView>(); view && view->IsEnabled() && view->draggable)
      views.emplace_back(view);
  }
  return views;
}

void BeginPress(Press& press, const CanvasItem* hit, Vec2 screenPoint) {
  press = {
      .screenPoint = screenPoint, .receiver = HitTest::Receiver(hit), .scrollViews = ScrollViewsAround(hit)};
  for (ScrollView& view : Alive(press.scrollViews)) view.StopMovement();
  if (!press.receiver) return;
  for (Component* component : press.receiver->GetAll<Component>()) {
    const auto* handler = dynamic_cast<PointerHandler*>(component);
    if (!handler || !component->IsEnabled()) continue;
    press.handlers.emplace_back(component);
    // A handler that keeps the press, such as a slider, rules out a takeover, though the views
    // around it have already been stopped.
    if (handler->KeepsPress()) press.scrollViews.clear();
  }
  Tell(press, &PointerHandler::OnPointerDown, Camera::ScreenToWorld(screenPoint));
}

void Leave(Press& press) {
  // The exit is told once a press, even if the pointer comes back and leaves again.
  if (!std::exchange(press.hasLeft, true)) Tell(press, &PointerHandler::OnPointerExit);
}

void OfferToScrollViews(Press& press, Vec2 screenPoint) {
  if (Distance(press.screenPoint, screenPoint) < kDragThreshold) return;
  const Vec2 from = Camera::ScreenToWorld(press.screenPoint);
  for (ScrollView& view : Alive(press.scrollViews)) {
    if (!view.IsActiveAndEnabled() || !view.Follows(Camera::ScreenToWorld(screenPoint) - from)) continue;
    Leave(press);
    Tell(press, &PointerHandler::OnPointerUp);
    // Drops the receiver and handlers, so the old control gets no more moves, no second release
    // and no click. This also empties the list being walked, so the loop must end here.
    press = {.dragged = view};
    // The drag starts from where the press began, and MovePress then drags to the current point,
    // so the distance covered before the takeover counts.
    return view.BeginDrag(from);
  }
}

void MovePress(Press& press, Vec2 screenPoint) {
  OfferToScrollViews(press, screenPoint);
  const Vec2 point = Camera::ScreenToWorld(screenPoint);
  if (press.dragged) press.dragged->Drag(point);
  Tell(press, &PointerHandler::OnPointerMove, point);
}

void EndPress(const Press& press, bool isOverReceiver) {
  if (press.dragged) press.dragged->EndDrag();
  Tell(press, &PointerHandler::OnPointerUp);
  if (isOverReceiver) Tell(press, &PointerHandler::OnPointerClick);
}

}  // namespace

bool Ui::IsPointerOverUi() { return pointer->isOverUi; }

bool Ui::Covers(Vec2 worldPoint) { return HitTest(detail::AllCanvasItems()).At(worldPoint) != nullptr; }

void Ui::DispatchInput() {
  const Vec2 screenPoint = Input::PointerPosition();
  const bool moved = std::exchange(pointer->screenPoint, screenPoint) != screenPoint;
  const bool pressing = Input::PointerIsDown() || Input::PointerWentUp();
  // With no move, press or wheel the hit test is spared, and the last isOverUi stands.
  if (!moved && !pressing && Input::Wheel() == 0) return;

  const HitTest test(detail::AllCanvasItems());
  const CanvasItem* hit = test.At(Camera::ScreenToWorld(screenPoint));
  pointer->isOverUi = hit != nullptr;
  if (Input::Wheel() != 0) {
    if (const auto views = ScrollViewsAround(hit); !views.empty()) views.front()->Wheel(Input::Wheel());
  }

  Press& press = pointer->press;
  if (Input::PointerWentDown()) return BeginPress(press, hit, screenPoint);
  if (!pressing) return;
  if (moved) MovePress(press, screenPoint);
  // Only the position at release decides the click, so a pointer that left and came back still
  // clicks.
  const bool isOverReceiver = press.receiver && press.receiver == HitTest::Receiver(hit);
  if (!isOverReceiver) Leave(press);
  // The stored press is emptied before the handlers run; they are told from the copy taken out.
  if (Input::PointerWentUp()) EndPress(std::exchange(press, {}), isOverReceiver);
}

}  // namespace pinfall
