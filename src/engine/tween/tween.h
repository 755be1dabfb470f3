#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/tween/ease.h"

namespace pinfall {

namespace detail {
struct TweenState;
}

enum class LoopMode { Restart, Yoyo };
inline constexpr int kForever = -1;

// Refers to a change over time, made by `Tweens`. It plays by itself from the next tween update on, also
// while its owner is inactive, and ends silently when the owner is destroyed. Every call on an empty or
// finished tween is harmless.
class Tween {
 public:
  Tween() = default;

  // `OutQuad` unless set.
  Tween SetEase(Ease ease) const;
  // The start value is read when the delay is over.
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
  // Ignores the time scale.
  Tween SetRealTime() const;
  // A second owner, for callbacks that use an object other than the one being animated.
  Tween AlsoOwnedBy(const Tracked& owner) const;
  Tween OnStart(Action callback) const;
  Tween OnComplete(Action callback) const;

  bool IsPlaying() const;
  // Stops where it stands, without its completion callback.
  void Kill() const;
  // Jumps to the end and runs the completion callback.
  void Complete() const;

 protected:
  friend class Tweens;
  friend class TweenSequence;
  explicit Tween(std::shared_ptr<detail::TweenState> state) : state(std::move(state)) {}

  std::shared_ptr<detail::TweenState> state;
};

// Tweens and calls on one timeline. A tween that is added plays only as part of the sequence, and must have
// its delay and loops set by then. A sequence that loops always restarts.
class TweenSequence : public Tween {
 public:
  // After everything added so far.
  TweenSequence Append(const Tween& tween) const;
  TweenSequence AppendInterval(float seconds) const;
  TweenSequence AppendCallback(Action callback) const;
  // Together with the tween appended last.
  TweenSequence Join(const Tween& tween) const;
  TweenSequence Insert(float atSeconds, const Tween& tween) const;

 private:
  friend class Tweens;
  using Tween::Tween;
};

}  // namespace pinfall
