#pragma once

#include "platform/haptics.h"

namespace pinfall {

// A desktop has no motor: the pulses are only counted.
class LocalHaptics : public Haptics {
 public:
  void PlayMediumImpact() override { ++pulses; }

  int pulses = 0;
};

}  // namespace pinfall
