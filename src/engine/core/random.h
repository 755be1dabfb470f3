#pragma once

#include <cstdint>

namespace pinfall {

// A source of chance that gives the same numbers on every host. One generator belongs to one thread.
class Random {
 public:
  // Seeded from the run's seed. May be constructed on any thread.
  Random();
  explicit Random(std::uint64_t seed) : state(seed) {}

  // For whatever the rules decide.
  static Random& Game();
  // For looks only, so that a new sparkle never changes how a seeded game plays.
  static Random& Effects();
  static void SeedRun(std::uint64_t seed);
  // Whether the run was given its seed, as the driver's are, and so must repeat. A seed that a run draws for
  // itself may be another installation's too. Any thread.
  static bool Repeatable();
  static void SetRepeatable(bool value);

  std::uint64_t Next();
  // From 0 up to, but without, 1.
  float Value();
  // From `min` up to, but without, `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }

 private:
  std::uint64_t state;
};

}  // namespace pinfall
