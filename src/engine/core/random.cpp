/*
 * Produces repeatable random numbers and hands each new generator its own seed from a shared
 * atomic counter.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace pinfall {
namespace {

struct Sources {
  std::atomic<std::uint64_t> nextSeed = 0;
  std::atomic<bool> repeatable = false;
  Random game{1};
  Random effects{2};
};
PerRun<Sources> sources;

}  // namespace

// The counter's value goes through one `Next`, so that neighbouring seeds start from widely
// different states.
Random::Random() : state(Random(sources->nextSeed++).Next()) {}

Random& Random::Game() { return sources->game; }
Random& Random::Effects() { return sources->effects; }

bool Random::Repeatable() { return sources->repeatable; }
void Random::SetRepeatable(bool value) { sources->repeatable = value; }

void Random::SeedRun(std::uint64_t seed) {
  // The counter must be set before the two generators are made, since each takes the next seed
  // from it.
  sources->nextSeed = Random(seed).Next();
  sources->game = Random();
  sources->effects = Random();
}

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

// 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and does not round up
// to 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because the span of the full int range, 4294967295, overflows an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

}  // namespace pinfall
