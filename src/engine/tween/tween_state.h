#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace pinfall::detail {

// A tween or a sequence. Only the tween code uses it.
struct TweenState {
  struct Item {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  // Brings the tween to `time` seconds after its creation, running the callbacks that fall due.
  void Seek(double time);
  bool IsPlaying() const;
  // With its delay and loops; an endless tween counts one round.
  float TotalLength() const;

  std::vector<TrackedId> owners;
  float length = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  bool realTime = false;
  Action onStart;
  Action onComplete;

  std::function<std::function<void(float)>()> begin;
  std::function<void(float)> step;
  // A sequence's parts, in order of time, and where the one appended last begins.
  std::vector<Item> items;
  float joinAt = 0;

  std::uint64_t bornFrame = 0;
  double elapsed = 0;
  int round = 0;
  bool started = false;
  bool ended = false;
  bool killed = false;
  bool inSequence = false;

 private:
  void SeekItems(double time);
  void Rewind();
};

}  // namespace pinfall::detail
