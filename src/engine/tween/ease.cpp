/*
 * Shapes linear progress into eased progress. Eased settles both ends first and then picks a
 * formula; the Out forms mirror an In form by working on what is left, `rest`.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace pinfall {
namespace {

// Overshoots by a tenth.
constexpr float kBack = 1.70158f;

// Negative until t is about 0.63, then climbs to 1, as (kBack + 1) - kBack is 1.
float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }

// Four arcs of one parabola, each bounce a quarter as high as the one before.
float OutBounce(float t) {
  // The arcs meet at height 1 where x is 1, 2 and 2.5, and the last ends there at 2.75.
  const float x = t * 2.75f;
  const auto arc = [x](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 0.25f);
  return x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

}  // namespace

float Eased(Ease ease, float t) {
  // Makes the ends exact: at 1 the elastic formula alone would give about 1.0005.
  if (t <= 0 || t >= 1) return Clamp01(t);
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
    case Ease::Flash:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic:
      return 1 - rest * rest * rest;
    case Ease::InOutQuart:
      return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * rest * rest * rest * rest;
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return 1 - InBack(rest);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::OutElastic:
      return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
  }
  return t;
}

}  // namespace pinfall
