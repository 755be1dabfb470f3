/*
 * Poses objects by time: the motions other than `Bump` hand a function of the seconds since
 * enabling to `IdleMotion`, which calls it at 0 on enabling, then with real time on updates, and
 * with the rest time on disabling. Pulse, sway and pop-in take the object's scale or angle at the
 * moment of the call as their rest pose, so set it before adding them. The functions hold the
 * object by reference, and the component sits on that same object. `Bump` is a single tween
 * instead.
 */
#include "screens/kit/motion.h"

#include <functional>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace pinfall {
namespace {

constexpr float kPopSeconds = 0.35f;
constexpr float kBumpSeconds = 0.25f;
constexpr float kBumpSwell = 0.2f;

// Poses its object for the time since it was enabled.
class IdleMotion : public Component {
 public:
  using Pose = std::function<void(float seconds)>;

  // The pose at `restTime` is the object at rest. The motion ends there, unless that is its beginning.
  explicit IdleMotion(Pose pose, float restTime = 0) : pose(std::move(pose)), restTime(restTime) {}

 private:
  void OnEnable() override { pose(seconds = 0); }
  // A looping motion rests at time 0. A pop-in rests at its end, so disabling it halfway leaves
  // the object at full size, not shrunk.
  void OnDisable() override { pose(restTime); }

  void Update() override {
    if (restTime > 0 && seconds >= restTime) return;
    seconds += Time::RealDelta();
    // The clamp makes the last pose exact however long the frame was; after that `Update` returns
    // early and no longer writes to the object.
    pose(restTime > 0 ? std::min(seconds, restTime) : seconds);
  }

  Pose pose;
  float restTime;
  float seconds = 0;
};

float Wave(float seconds, float period) { return std::sin(2 * kPi * seconds / period); }

}  // namespace

Component& AddSpin(SceneObject& object, float degreesPerSecond) {
  return object.Add<IdleMotion>([&object, degreesPerSecond](float seconds) {
    // Taken from the total time, so no error builds up: 90 degrees a second gives 450 after 5
    // seconds, which is set as 90. The angle is absolute, so one set beforehand is lost.
    object.SetLocalAngle(std::fmod(seconds * degreesPerSecond, 360.0f));
  });
}

Component& AddPulse(SceneObject& object, float amount, float period) {
  return object.Add<IdleMotion>([=, &object, rest = object.LocalScale()](float seconds) {
    // Squaring keeps the swell from going below the rest size and halves the wave's period, hence
    // the doubled one here. With the defaults the scale is 1 at 0 s, 1.05 at 0.6 s and 1 again at
    // 1.2 s.
    const float swell = Wave(seconds, 2 * period);
    object.SetLocalScale(rest * (1 + amount * swell * swell));
  });
}

Component& AddBob(SceneObject& object, float height, float period) {
  // By differences, so that the object can still be moved.
  return object.Add<IdleMotion>([=, &object, lift = 0.0f](float seconds) mutable {
    // `lift` remembers the offset already applied, and only the change is added. Time 0 gives a
    // lift of 0, so disabling takes away whatever offset is left.
    const float before = std::exchange(lift, height * Wave(seconds, period));
    object.SetLocalPosition(object.LocalPosition() + Vec2{0, lift - before});
  });
}

Component& AddSway(SceneObject& object, float degrees, float period) {
  return object.Add<IdleMotion>([=, &object, rest = object.LocalAngle()](float seconds) {
    object.SetLocalAngle(rest + degrees * Wave(seconds, period));
  });
}

Component& AddPopIn(SceneObject& object, float delay) {
  return object.Add<IdleMotion>(
      [=, &object, rest = object.LocalScale()](float seconds) {
        // Until the delay is over the progress is clamped to 0 and the object has no size. With a
        // delay of 0.2 it is halfway at 0.375 s and at rest at 0.55 s.
        object.SetLocalScale(rest * Eased(Ease::OutBack, Clamp01((seconds - delay) / kPopSeconds)));
      },
      delay + kPopSeconds);
}

void Bump(SceneObject& object) {
  // Jumps to 1.2 at once and shrinks back. The scales are absolute, so an object with another rest
  // scale would end at 1.
  Tweens::Value(object, 1 + kBumpSwell, 1, kBumpSeconds, [&object](float scale) {
    object.SetLocalScale(scale);
  }).SetRealTime();
}

}  // namespace pinfall
