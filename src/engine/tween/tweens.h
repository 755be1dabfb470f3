#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace pinfall {

// Makes tweens. The first argument is the tween's owner. Main thread only.
class Tweens {
 public:
  static Tween Value(const Tracked& owner, float from, float to, float seconds,
                     std::function<void(float)> set);

  // Moves a value from what `get` answers when the tween starts.
  template <class T, class Get, class Set>
  static Tween To(const Tracked& owner, Get get, Set set, T to, float seconds) {
    return Make(owner, seconds,
                [=] { return Step([=, from = T(get())](float t) { set(Lerp(from, to, t)); }); });
  }
  // Moves a public field: `Tweens::Field(image, &Image::fillAmount, 1.0f, 0.5f)`.
  template <class Owner, class Base, class T>
  static Tween Field(Owner& owner, T Base::* field, T to, float seconds) {
    T* value = &(owner.*field);
    return To(owner, [value] { return *value; }, [value](T next) { *value = next; }, to, seconds);
  }
  // For any component with a `color` field.
  template <class Owner>
  static Tween Tint(Owner& owner, Color to, float seconds) {
    return Field(owner, &Owner::color, to, seconds);
  }
  // For any component with an `alpha` or a `color` field.
  template <class Owner>
  static Tween Fade(Owner& owner, float to, float seconds) {
    if constexpr (requires { owner.alpha; }) {
      return Field(owner, &Owner::alpha, to, seconds);
    } else {
      return To(
          owner, [&owner] { return owner.color.a; }, [&owner](float a) { owner.color.a = a; }, to, seconds);
    }
  }

  static Tween Move(SceneObject& object, Vec2 worldPosition, float seconds);
  static Tween LocalMove(SceneObject& object, Vec2 localPosition, float seconds);
  static Tween Scale(SceneObject& object, Vec2 scale, float seconds);
  static Tween Scale(SceneObject& object, float scale, float seconds) {
    return Scale(object, {scale, scale}, seconds);
  }
  // To a local angle, the long way round if that is what the numbers say.
  static Tween Rotate(SceneObject& object, float degrees, float seconds);
  // Straight from where the object stands through each world point, at an even speed before easing.
  static Tween Path(SceneObject& object, std::vector<Vec2> points, float seconds);

  // These swing away from the starting value and end on it. `vibrato` is the swings a second; `elasticity`
  // from 0 to 1 is how far a punch swings past the start.
  static Tween PunchScale(SceneObject& object, Vec2 punch, float seconds, int vibrato = 10,
                          float elasticity = 1);
  static Tween ShakePosition(SceneObject& object, float seconds, float strength, int vibrato = 10);
  static Tween ShakeScale(SceneObject& object, float seconds, float strength, int vibrato = 10);

  // In real time.
  static Tween DelayedCall(const Tracked& owner, float seconds, Action callback);
  static TweenSequence Sequence(const Tracked& owner);

  // Every tween whose first owner this is.
  static void KillAll(const Tracked& owner);
  static void CompleteAll(const Tracked& owner);

  // For the frame loop.
  static void Advance();

 private:
  // Applies eased progress.
  using Step = std::function<void(float)>;
  // `begin` runs once, as the tween starts.
  static Tween Make(const Tracked& owner, float seconds, std::function<Step()> begin);
};

}  // namespace pinfall
