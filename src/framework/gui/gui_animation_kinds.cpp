/*
 * Turns a curve's value into a pose for each kind of animation. `Apply` works from the origin that
 * `InitPos` stored and not from the current pose, so steps do not add up. `ApplyEnd` sets the last
 * pose of a cycle, and `Finish` the one that stays.
 */
#include "engine/core/culture.h"
#include "engine/ui/text.h"
#include "framework/gui/gui_animation.h"

namespace pinfall {
namespace {

using enum GUIAnimType;

// These ranges rest on the order of `GUIAnimType`: a kind added between their ends counts as a
// move or a turn.
bool IsMove(GUIAnimType type) { return type >= MoveHorizontal && type <= MoveToLocalPos; }
bool IsTurn(GUIAnimType type) { return type >= RotateX && type <= RotateZ; }

template <class T>
bool Take(const std::any& source, T& setting) {
  // The type must match exactly: for a `float` setting, `5.0f` is taken but `5` and `5.0` are
  // refused.
  const T* value = std::any_cast<T>(&source);
  if (value) setting = *value;
  return value != nullptr;
}

void Write(Handle<Text> box, std::string text) {
  if (box) box->text = std::move(text);
}

}  // namespace

bool GUIAnimation::TakeDestination(const std::any& dest) {
  if (animType == MoveHorizontal || animType == MoveVertical) return Take(dest, moveDistance);
  if (IsMove(animType)) return Take(dest, moveTo);
  if (IsTurn(animType)) return Take(dest, rotAngle);
  if (animType == Zoom) return Take(dest, zoomScale);
  if (animType == Blink) return Take(dest, showingPercent);
  return (animType == ScrollInt || animType == ScrollFloat) && Take(dest, textBox);
}

Vec2 GUIAnimation::MoveOffset() const {
  if (animType == MoveHorizontal) return {moveDistance, 0};
  if (animType == MoveVertical) return {0, moveDistance};
  if (animType == MoveToWorldPos) return Object().ToLocal(moveTo);
  // A difference, so that a value of 1 lands on `moveTo`: from x 10 to x 30 the offset is 20, and
  // a value of 0.5 gives x 20.
  return moveTo - Object().LocalPosition();
}

Vec3 GUIAnimation::TurnOffset() const {
  if (animType == RotateX) return {.x = rotAngle};
  if (animType == RotateY) return {.y = rotAngle};
  return {.z = rotAngle};
}

void GUIAnimation::Apply(float value) {
  if (IsMove(animType)) {
    Object().SetLocalPosition(oPosition + move * value);
  } else if (IsTurn(animType)) {
    Object().SetLocalAngles(oEulerAngles + TurnOffset() * value);
  } else if (animType == Zoom) {
    Object().SetLocalScale(oScale * (zoomScale * (1 + value)));
  } else if (animType == Blink) {
    // Goes by time and not by the value. With a duration of 2 and a share of 0.25 the element
    // shows for 0.5 s and then shrinks to nothing; in reverse it is hidden for that 0.5 s and
    // shows after it.
    const bool isFirstPart = elapsed < duration * showingPercent;
    Object().SetLocalScale(isFirstPart != isReverseAnim ? oScale : Vec2{});
  } else if (animType == ScrollInt) {
    Write(textBox, std::to_string(std::llrint(Lerp<double>(fromInt, toInt, value))));
  } else if (animType == ScrollFloat) {
    Write(textBox, Culture::Current().Format(Lerp(fromFloat, toFloat, value)));
  }
}

void GUIAnimation::ApplyEnd() {
  if (animType == Blink) {
    Object().SetLocalScale(isReverseAnim ? Vec2{} : oScale);
  } else if (animType == ScrollInt || animType == ScrollFloat) {
    // A counter ends on its number, wherever the curve ends.
    Apply(isReverseAnim ? 0 : 1);
  } else {
    Apply(animCurve.Evaluate(isReverseAnim ? 0 : duration));
  }
}

void GUIAnimation::Finish() {
  if (animType == ScrollInt || animType == ScrollFloat) {
    ApplyEnd();
  } else if (animType == Blink || (animType == Zoom && isResetPos)) {
    // Set directly, since a zoom's value of 0 still multiplies the scale by `zoomScale`.
    Object().SetLocalScale(oScale);
  } else if (isResetPos) {
    Apply(0);
  } else {
    InitPos();
  }
}

}  // namespace pinfall
