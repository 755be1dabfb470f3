/*
 * Lets game code ask for a vibration pulse without knowing the platform.
 */
#pragma once

namespace pinfall {

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void PlayMediumImpact() = 0;
};

}  // namespace pinfall
