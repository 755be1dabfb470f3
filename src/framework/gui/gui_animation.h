#pragma once

#include <any>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/curve.h"
#include "framework/gui/gui_parameters.h"

namespace pinfall {

class Text;

enum class GUIAnimType {
  None,
  MoveHorizontal,
  MoveVertical,
  MoveToWorldPos,
  MoveToLocalPos,
  RotateX,
  RotateY,
  RotateZ,
  Zoom,
  Blink,
  // Has no effect.
  Gradient,
  ScrollInt,
  ScrollFloat,
};
enum class GUIAnimPlayType { Once, Several, Loop };

// A small curve-driven effect on one element of a screen. The screen's hide forces it to its end.
class GUIAnimation : public Component {
 public:
  // Played by the screen's show transition.
  bool autoPlay = false;
  GUIAnimType animType = GUIAnimType::None;
  // Moves and turns go this far at a curve's value of 1.
  float moveDistance = 0;
  Vec2 moveTo;
  float rotAngle = 0;
  // The scale is multiplied by `zoomScale * (1 + value)`.
  float zoomScale = 1;
  // The visible share of a blink, from 0 to 1.
  float showingPercent = 0;
  // The counters' ranges, and the text that they write.
  int fromInt = 0;
  int toInt = 0;
  float fromFloat = 0;
  float toFloat = 0;
  Handle<Text> textBox;

  // Nothing plays without two keys.
  Curve animCurve;
  GUIAnimPlayType playType = GUIAnimPlayType::Once;
  int loopCount = 0;
  bool isReverseAnim = false;
  // At the end the element goes back to where it stood.
  bool isResetPos = true;
  // Steps in a routine, every 0.02 s, and not in every frame's late update.
  bool isPlayRoutine = false;

  // Raised for each cycle.
  Event<> AnimationBeginEvent;
  Event<> AnimationEndEvent;

  // Starts over from where the element stands. Flags among the first three parameters replace
  // `isReverseAnim`, `isResetPos` and `isPlayRoutine`.
  void PlayGUIAnimation(const GUIParameters& parameter = {});
  // `dest` is the kind's own setting: a `float`, a `Vec2` or a `Handle<Text>`. With any other nothing plays.
  void PlayGUIAnimation(GUIAnimType type, const std::any& dest, const GUIParameters& parameter = {});
  void ForceEndAnim();
  // Takes where the element stands as its origin.
  void InitPos();

 private:
  void LateUpdate() override;
  Routine IPlay();
  void Advance();

  bool TakeDestination(const std::any& dest);
  Vec2 MoveOffset() const;
  Vec3 TurnOffset() const;
  // Poses the element for a value of the curve.
  void Apply(float value);
  void ApplyEnd();
  void Finish();

  Vec2 oPosition;
  Vec3 oEulerAngles;
  Vec2 oScale{1, 1};
  Vec2 move;

  RoutineHandle routine;
  bool updateAnim = false;
  // Cycles left.
  int playCount = 0;
  float duration = 0;
  float elapsed = 0;
  double startTime = 0;
};

}  // namespace pinfall
