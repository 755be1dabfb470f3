/*
 * Plays a curve over one or more timed cycles. `PlayGUIAnimation` takes the current pose as the
 * origin, then either a routine or the late update calls `Advance`, which poses the element and
 * counts the cycles down in `playCount`. At zero `Finish` settles the final pose.
 */
#include "framework/gui/gui_animation.h"

#include "engine/core/time.h"

namespace pinfall {
namespace {

constexpr float kStepTime = 0.02f;

}  // namespace

void GUIAnimation::PlayGUIAnimation(const GUIParameters& parameter) {
  // A flag that is passed replaces the field, so it also holds for later plays.
  isReverseAnim = ParameterAs<bool>(parameter, 0).value_or(isReverseAnim);
  isResetPos = ParameterAs<bool>(parameter, 1).value_or(isResetPos);
  isPlayRoutine = ParameterAs<bool>(parameter, 2).value_or(isPlayRoutine);
  routine.Stop();
  updateAnim = false;
  InitPos();
  if (animType == GUIAnimType::None || animCurve.keys.size() < 2) return;

  duration = animCurve.EndTime() - (isPlayRoutine ? animCurve.StartTime() : 0);
  AnimationBeginEvent.Raise();
  move = MoveOffset();
  playCount = playType == GUIAnimPlayType::Several ? loopCount : 1;
  elapsed = 0;
  startTime = Time::Now();
  if (isPlayRoutine) {
    routine = StartRoutine(IPlay());
  } else {
    updateAnim = true;
    LateUpdate();
  }
}

void GUIAnimation::PlayGUIAnimation(GUIAnimType type, const std::any& dest, const GUIParameters& parameter) {
  animType = type;
  if (TakeDestination(dest)) PlayGUIAnimation(parameter);
}

void GUIAnimation::InitPos() {
  oPosition = Object().LocalPosition();
  oEulerAngles = Object().LocalAngles();
  oScale = Object().LocalScale();
}

void GUIAnimation::ForceEndAnim() {
  // An idle element returns here, so it raises no end event and keeps its pose.
  if (!routine.IsRunning() && !updateAnim) return;
  routine.Stop();
  updateAnim = false;
  AnimationEndEvent.Raise();
  playCount = 0;
  ApplyEnd();
  Finish();
}

void GUIAnimation::LateUpdate() {
  if (!updateAnim || animType == GUIAnimType::Gradient) return;
  if (playCount > 0) return Advance();
  updateAnim = false;
  // Reached one late update after the last cycle ended, so that cycle's end pose is in place until
  // then.
  Finish();
}

Routine GUIAnimation::IPlay() {
  if (animType == GUIAnimType::Gradient) co_return;
  while (playCount > 0) {
    Advance();
    if (playCount > 0) co_await Seconds(kStepTime);
  }
  Finish();
}

void GUIAnimation::Advance() {
  if (elapsed < duration) {
    Apply(animCurve.Evaluate(isReverseAnim ? duration - elapsed : elapsed));
    elapsed = static_cast<float>(Time::Now() - startTime);
    return;
  }
  ApplyEnd();
  // A loop's count stays at 1, so it runs until it is stopped or forced to its end.
  if (playType != GUIAnimPlayType::Loop) --playCount;
  elapsed = 0;
  startTime = Time::Now();
  AnimationEndEvent.Raise();
  if (playCount > 0) AnimationBeginEvent.Raise();
}

}  // namespace pinfall
