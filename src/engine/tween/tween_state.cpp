/*
 * Moves a tween or a whole sequence to a given time. Seek waits out the delay, starts the tween
 * once, works out the round and the progress in it, applies them to the parts and the step, and
 * completes at the end. Callbacks can kill the tween, so IsPlaying is asked again after them.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <utility>

namespace pinfall::detail {
namespace {

// Sixty sums of 1/60 must count as a second.
constexpr double kClockSlack = 1e-5;

}  // namespace

bool TweenState::IsPlaying() const {
  return !ended && !killed && std::ranges::all_of(owners, &TrackedId::IsAlive);
}

// A delay of 0.5 and three loops of 2 seconds make 6.5.
float TweenState::TotalLength() const { return delay + length * static_cast<float>(std::max(loops, 1)); }

void TweenState::Seek(double time) {
  if (!IsPlaying() || time + kClockSlack < delay) return;
  // Marked before the callback, so a nested Seek does not start the tween twice.
  if (!std::exchange(started, true)) {
    if (onStart) onStart();
    if (!IsPlaying()) return;
    if (begin) step = begin();
  }

  const bool isOver = length <= 0 || (loops != kForever && time + kClockSlack >= TotalLength());
  // With length 2, 3 loops and no delay, time 5 gives 2.5 rounds: round 2, progress 0.5. At the
  // end, 3 rounds become round 2 with progress 1, not round 3 with 0.
  const double rounds = isOver ? std::max(loops, 1) : std::max(time - delay, 0.0) / length;
  const int currentRound = static_cast<int>(rounds) - (isOver ? 1 : 0);
  const auto progress = static_cast<float>(rounds - currentRound);

  if (std::exchange(round, currentRound) != currentRound) {
    // Lets the parts finish the old round before they are rewound for the new one.
    SeekItems(length);
    for (const Item& item : items) item.tween->Rewind();
  }
  SeekItems(progress * length);
  const bool isReturning = loopMode == LoopMode::Yoyo && currentRound % 2 == 1;
  if (step) step(Eased(ease, isReturning ? 1 - progress : progress));

  if (!isOver || !IsPlaying()) return;
  // Set before the callback, so completing the tween again from inside it does nothing.
  ended = true;
  // A copy, because the callback may replace itself.
  if (const Action callback = onComplete) callback();
}

void TweenState::SeekItems(double time) {
  // By index: a callback may add to the sequence.
  for (std::size_t i = 0; i < items.size() && IsPlaying(); ++i) {
    // A copy, since growing the list would invalidate a reference.
    const Item item = items[i];
    item.tween->Seek(time - item.at);
  }
}

// Leaves `started` set, so a repeat keeps the first start value and does not run `onStart` again.
void TweenState::Rewind() {
  ended = false;
  round = 0;
  for (const Item& item : items) item.tween->Rewind();
}

}  // namespace pinfall::detail
