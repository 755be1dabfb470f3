/*
 * Keeps the game clock and the real clock of a run. `BeginFrame` moves both, deriving the game's
 * delta from the real one, while `Skip` moves real time alone.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace pinfall {
namespace {

// After a stall the game loses time rather than leap ahead of the player.
constexpr double kLongestGameDelta = 0.1;

struct Clocks {
  double now = 0;
  double delta = 0;
  float scale = 1;
  int holds = 0;
  std::atomic<double> realNow = 0;
  double realDelta = 0;
  std::uint64_t frame = 0;
};
PerRun<Clocks> clocks;

}  // namespace

double Time::Now() { return clocks->now; }
float Time::Delta() { return static_cast<float>(clocks->delta); }
float Time::Scale() { return clocks->scale; }
void Time::SetScale(float scale) { clocks->scale = std::max(scale, 0.0f); }
void Time::Hold() { ++clocks->holds; }
// A release without a hold leaves the count at 0, so the next hold still takes effect.
void Time::Release() { clocks->holds = std::max(clocks->holds - 1, 0); }
bool Time::IsHeld() { return clocks->holds > 0; }
double Time::RealNow() { return clocks->realNow; }
float Time::RealDelta() { return static_cast<float>(clocks->realDelta); }
std::uint64_t Time::Frame() { return clocks->frame; }

void Time::BeginFrame(double seconds) {
  ++clocks->frame;
  clocks->realDelta = seconds;
  // The cap comes before the scale: at a scale of 0.5, a frame of 0.3 s is cut to 0.1 and gives
  // 0.05.
  clocks->delta = IsHeld() ? 0 : std::min(seconds, kLongestGameDelta) * clocks->scale;
  clocks->now += clocks->delta;
  Skip(seconds);
}

void Time::Skip(double seconds) { clocks->realNow += seconds; }

}  // namespace pinfall
