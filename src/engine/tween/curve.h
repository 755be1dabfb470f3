#pragma once

#include <vector>

#include "engine/tween/ease.h"

namespace pinfall {

struct Keyframe {
  float time = 0;
  float value = 0;
  // How the curve arrives at this key from the one before.
  Ease ease = Ease::Linear;
};

// A value over time, held level before its first key and after its last.
struct Curve {
  // In order of time.
  std::vector<Keyframe> keys;

  static Curve FromTo(float from, float to, float seconds, Ease ease = Ease::Linear) {
    return {{{0, from}, {seconds, to, ease}}};
  }

  // 0 without keys.
  float Evaluate(float time) const;
  float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace pinfall
