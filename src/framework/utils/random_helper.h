#pragma once

#include <vector>

#include "engine/core/math.h"
#include "framework/utils/x_random.h"

namespace pinfall {

// Chances and choices, drawn from `XRandom`. Choosing from an empty list throws.
class RandomHelper {
 public:
  static bool Chance(float chance, float total) { return chance >= XRandom::Range(0.0f, total); }
  static bool Chance01(float chance) { return Chance(chance, 1); }

  // A number from `range.x` to `range.y`.
  static float Choice(Vec2 range) { return XRandom::Range(range.x, range.y); }
  template <class T>
  static T Choice(const std::vector<T>& list) {
    return list.at(XRandom::Range(0, static_cast<int>(list.size())));
  }

  // An index. When no weight is positive, all are equally likely.
  static int WeightedChoice(const std::vector<float>& weights);
  template <class T>
  static T WeightedChoice(const std::vector<T>& list, const std::vector<float>& weights) {
    return list.at(WeightedChoice(weights));
  }

  static std::vector<int> ShuffledIndices(int length);
};

}  // namespace pinfall
