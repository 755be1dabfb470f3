#pragma once

#include <limits>

#include "engine/core/per_run.h"
#include "engine/core/random.h"

namespace pinfall {

// One shared generator, seeded from the run's seed. Ranges leave out their upper end. Main thread only.
class XRandom {
 public:
  static float Range(float min, float max) { return generator->Range(min, max); }
  // `min` when the range is empty.
  static int Range(int min, int max) { return generator->Range(min, max); }
  static float NextFloat() { return generator->Value(); }
  static bool NextBool() { return Range(0, 2) == 1; }
  static int NextInt() { return Range(0, std::numeric_limits<int>::max()); }

 private:
  static inline PerRun<Random> generator;
};

}  // namespace pinfall
