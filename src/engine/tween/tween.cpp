/*
 * Configures tweens and builds sequences through handles that share one state, so a setter changes
 * the tween for every copy of its handle and returns a copy for chaining. Sequence calls all end
 * in Insert, which places a tween on the timeline.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/tween_state.h"

namespace pinfall {

using detail::TweenState;

Tween Tween::SetEase(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (state) state->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
  if (!state) return *this;
  state->loops = count;
  state->loopMode = mode;
  return *this;
}

Tween Tween::SetRealTime() const {
  if (state) state->realTime = true;
  return *this;
}

// A tween plays only while all its owners are alive, so either one's end stops it.
Tween Tween::AlsoOwnedBy(const Tracked& owner) const {
  if (state) state->owners.push_back(owner.Identity());
  return *this;
}

Tween Tween::OnStart(Action callback) const {
  if (state) state->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Action callback) const {
  if (state) state->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsPlaying() const { return state && state->IsPlaying(); }

// Only marks the tween; Tweens::Advance drops it from the list later.
void Tween::Kill() const {
  if (state) state->killed = true;
}

void Tween::Complete() const {
  // Held here, because a callback may assign to this handle.
  const auto held = state;
  if (!held) return;
  // An endless tween is made to end with the round it is in: in round 2, counted from 0, it gets 3
  // loops.
  if (held->loops == kForever) held->loops = held->round + 1;
  held->Seek(held->TotalLength());
}

TweenSequence TweenSequence::Insert(float atSeconds, const Tween& tween) const {
  if (!state || !tween.state) return *this;
  tween.state->inSequence = true;
  // Tweens with the same start stay in the order they were added.
  const auto place = std::ranges::upper_bound(state->items, atSeconds, {}, &TweenState::Item::at);
  state->items.insert(place, {atSeconds, tween.state});
  // The length is measured now, so a delay or loops set afterwards would not extend the sequence.
  state->length = std::max(state->length, atSeconds + tween.state->TotalLength());
  return *this;
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
  // After a first tween of 2 seconds, this one starts at 2, and so does one joined to it.
  if (state) state->joinAt = state->length;
  return Join(tween);
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
  return state ? Insert(state->joinAt, tween) : *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
  // An empty tween whose delay alone takes up the time.
  return Append(Tween(std::make_shared<TweenState>()).SetDelay(seconds));
}

TweenSequence TweenSequence::AppendCallback(Action callback) const {
  return Append(Tween(std::make_shared<TweenState>()).OnComplete(std::move(callback)));
}

}  // namespace pinfall
