/*
 * Samples a keyframed curve by blending the two keys around a time, shaped by the later key's
 * ease.
 */
#include "engine/tween/curve.h"

#include "engine/core/math.h"

namespace pinfall {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key strictly later than `time`, so the division below never has a zero span.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe& previous = *(next - 1);
  return Lerp(previous.value, next->value,
              Eased(next->ease, (time - previous.time) / (next->time - previous.time)));
}

}  // namespace pinfall
