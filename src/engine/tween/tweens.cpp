#include "engine/tween/tweens.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace pinfall {
namespace {

using detail::TweenState;
using TweenList = std::vector<std::shared_ptr<TweenState>>;

PerRun<TweenList> playing;

TweenList OwnedBy(const Tracked& owner) {
  TweenList owned;
  for (const auto& tween : *playing) {
    if (tween->owners.front() == owner.Identity()) owned.push_back(tween);
  }
  return owned;
}

}  // namespace

Tween Tweens::Make(const Tracked& owner, float seconds, std::function<Step()> begin) {
  const auto tween = playing->emplace_back(std::make_shared<TweenState>());
  tween->owners = {owner.Identity()};
  tween->length = std::max(seconds, 0.0f);
  tween->begin = std::move(begin);
  tween->bornFrame = Time::Frame();
  return Tween(tween);
}

Tween Tweens::Value(const Tracked& owner, float from, float to, float seconds,
                    std::function<void(float)> set) {
  return To(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tweens::DelayedCall(const Tracked& owner, float seconds, Action callback) {
  return Make(owner, seconds, {}).SetRealTime().OnComplete(std::move(callback));
}

TweenSequence Tweens::Sequence(const Tracked& owner) { return TweenSequence(Make(owner, 0, {}).state); }

void Tweens::KillAll(const Tracked& owner) {
  for (const auto& tween : OwnedBy(owner)) Tween(tween).Kill();
}

void Tweens::CompleteAll(const Tracked& owner) {
  for (const auto& tween : OwnedBy(owner)) Tween(tween).Complete();
}

void Tweens::Advance() {
  // By index, and only those there now: a callback may make more.
  for (std::size_t i = 0, count = playing->size(); i < count; ++i) {
    TweenState& tween = *(*playing)[i];
    if (tween.inSequence) continue;
    // The time that this frame stands for had passed before a new tween was made.
    if (tween.bornFrame != Time::Frame()) tween.elapsed += tween.realTime ? Time::RealDelta() : Time::Delta();
    try {
      tween.Seek(tween.elapsed);
    } catch (...) {
      Log::ReportException();
      tween.killed = true;
    }
  }
  for (auto& tween : std::exchange(*playing, {})) {
    // A part of a sequence stays listed, for `KillAll`, for as long as its sequence holds it.
    const bool isWanted = !tween->inSequence || tween.use_count() > 1;
    if (isWanted && tween->IsPlaying()) playing->push_back(std::move(tween));
  }
}

}  // namespace pinfall
