/*
 * Makes the tweens that move, scale and turn scene objects. Plain changes hand a getter and a
 * setter to Tweens::To. Paths, punches and shakes instead build a list of points or offsets and
 * look up a place in it from the tween's progress. The value they start from is read when the
 * tween starts, while the offsets of punches and shakes are fixed when it is made.
 */
#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace pinfall {
namespace {

int SwingCount(float seconds, int vibrato) {
  // At 10 swings a second, 0.35 seconds gives 3, and 0.1 seconds is raised from 1 to 2, which
  // leaves at least one swing between the two rests.
  return std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
}

// Offsets from rest, through swings that die away, back to rest.
std::vector<Vec2> Swings(int count, const std::function<Vec2(int)>& swing) {
  std::vector<Vec2> offsets{Vec2{}};
  // A count of 4 gives three swings weighted 1, 0.75 and 0.5. With rest at both ends that is five
  // offsets and four legs.
  for (int i = 0; i < count - 1; ++i)
    offsets.push_back(swing(i) * (1 - static_cast<float>(i) / static_cast<float>(count)));
  offsets.emplace_back();
  return offsets;
}

std::vector<Vec2> ShakeSwings(float seconds, float strength, int vibrato) {
  float angle = Random::Effects().Range(0.0f, 360.0f);
  return Swings(SwingCount(seconds, vibrato), [&](int) {
    // Turning by 120 to 240 degrees throws each swing roughly to the opposite side of the last.
    angle += Random::Effects().Range(120.0f, 240.0f);
    return Vec2{strength, 0}.Rotated(angle);
  });
}

Vec2 OffsetAt(const std::vector<Vec2>& offsets, float t) {
  // With five offsets, t = 0.4 gives place 1.6: leg 1, 0.6 of the way along before easing.
  const float place = Clamp01(t) * static_cast<float>(offsets.size() - 1);
  // At t = 1 the place is the last offset itself; the limit keeps `leg + 1` inside the list and
  // makes the fraction 1.
  const std::size_t leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
  return Lerp(offsets[leg], offsets[leg + 1], Eased(Ease::OutQuad, place - static_cast<float>(leg)));
}

Vec2 PointAlong(const std::vector<Vec2>& points, float t) {
  float left = 0;
  // Sums the distance to travel. For legs of 3 and 1, t = 0.9 gives 3.6: the first leg uses up 3,
  // and the point lies 0.6 along the second.
  for (std::size_t i = 1; i < points.size(); ++i) left += Distance(points[i - 1], points[i]) * t;
  for (std::size_t i = 1; i < points.size() && t < 1; ++i) {
    const float leg = Distance(points[i - 1], points[i]);
    if (left < leg) return Lerp(points[i - 1], points[i], leg > 0 ? left / leg : 0);
    left -= leg;
  }
  // Reached when t is 1 or more, or when rounding leaves a little distance over.
  return points.back();
}

using Getter = Vec2 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec2);

Tween Change(SceneObject& object, Getter get, Setter set, Vec2 to, float seconds) {
  // Both calls keep a pointer to the object, which is also the tween's owner, so its destruction
  // ends the tween.
  return Tweens::To(object, std::bind_front(get, &object), std::bind_front(set, &object), to, seconds);
}

auto SwingAround(SceneObject& object, Getter get, Setter set, std::vector<Vec2> offsets) {
  return [=, &object] {
    // The outer function runs as the tween starts and captures `rest`; the inner one adds an
    // offset to it on each step. The last offset is zero, so the object ends where it began.
    return [=, &object, rest = (object.*get)()](float t) { (object.*set)(rest + OffsetAt(offsets, t)); };
  };
}

}  // namespace

Tween Tweens::Move(SceneObject& object, Vec2 worldPosition, float seconds) {
  return Change(object, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, seconds);
}

Tween Tweens::LocalMove(SceneObject& object, Vec2 localPosition, float seconds) {
  return Change(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, localPosition, seconds);
}

Tween Tweens::Scale(SceneObject& object, Vec2 scale, float seconds) {
  return Change(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Tweens::Rotate(SceneObject& object, float degrees, float seconds) {
  return To(object, std::bind_front(&SceneObject::LocalAngle, &object),
            std::bind_front(&SceneObject::SetLocalAngle, &object), degrees, seconds);
}

Tween Tweens::Path(SceneObject& object, std::vector<Vec2> points, float seconds) {
  return Make(object, seconds, [&object, points = std::move(points)]() mutable {
    // Runs once per tween, so the starting point is added once. It also means PointAlong has a
    // point even for an empty path.
    points.insert(points.begin(), object.Position());
    return [&object, points](float t) { object.SetPosition(PointAlong(points, t)); };
  });
}

Tween Tweens::PunchScale(SceneObject& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
  // Even swings go the full punch and odd ones the opposite way, scaled by elasticity; at 0 they
  // only return to rest.
  const auto offsets = Swings(SwingCount(seconds, vibrato),
                              [&](int i) { return i % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
  // Linear because OffsetAt already eases each leg; the default OutQuad would crowd the swings
  // towards the start.
  return Make(object, seconds,
              SwingAround(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, offsets))
      .SetEase(Ease::Linear);
}

Tween Tweens::ShakePosition(SceneObject& object, float seconds, float strength, int vibrato) {
  // Drawn once here, so a looping shake repeats the same swings.
  const auto offsets = ShakeSwings(seconds, strength, vibrato);
  return Make(object, seconds,
              SwingAround(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, offsets))
      .SetEase(Ease::Linear);
}

Tween Tweens::ShakeScale(SceneObject& object, float seconds, float strength, int vibrato) {
  // The offsets point in random directions, so x and y stretch by different amounts.
  const auto offsets = ShakeSwings(seconds, strength, vibrato);
  return Make(object, seconds,
              SwingAround(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, offsets))
      .SetEase(Ease::Linear);
}

}  // namespace pinfall
