/*
 * Runs named clips by calling a clip's pose function with a clock. Every change of state goes
 * through Play, which rewinds the clock; triggers and flags only look up which state to pass it.
 * LateUpdate then advances the clock, poses the object and moves on to the clip's `next`.
 */
#include "engine/tween/animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace pinfall {

const AnimationClip* Animator::Clip(const std::string& state) const {
  const auto found = clips.find(state);
  return found == clips.end() ? nullptr : &found->second;
}

void Animator::Play(const std::string& state) {
  if (!Clip(state)) {
    Log::Warning("'{}' has no animation state '{}'", Object().name, state);
    return;
  }
  // Set only once the clip is known to exist, and clips are never removed, so LateUpdate and Pose
  // can dereference the lookup. While disabled this just records the state for OnEnable.
  current = state;
  time = 0;
  isHeld = false;
  if (IsActiveAndEnabled()) Pose();
}

void Animator::SetTrigger(const std::string& trigger) {
  const auto found = triggers.find(trigger);
  if (found != triggers.end()) Play(found->second);
}

void Animator::AddBool(const std::string& flag, std::string whenTrue, std::string whenFalse) {
  flags[flag] = {std::move(whenTrue), std::move(whenFalse)};
}

void Animator::SetBool(const std::string& flag, bool value) {
  const auto found = flags.find(flag);
  // The new value is stored before the comparison. Setting the value a flag already has does not
  // restart its state.
  if (found == flags.end() || std::exchange(found->second.value, value) == value) return;
  Play(value ? found->second.whenTrue : found->second.whenFalse);
}

void Animator::OnEnable() {
  const std::string first = current.empty() ? defaultState : current;
  if (!first.empty()) Play(first);
}

void Animator::OnDisable() {
  current.clear();
  for (auto& [name, flag] : flags) flag.value = false;
}

void Animator::LateUpdate() {
  if (current.empty() || isHeld) return;
  const AnimationClip& clip = *Clip(current);
  time += Time::Delta();
  // With a length of 0.5, a time of 0.6 wraps to 0.1, so a looping clip never becomes held.
  if (clip.loop && clip.length > 0) time = std::fmod(time, clip.length);
  isHeld = time >= clip.length;
  Pose();
  // Comes after Pose, so the clip's last pose is applied before the next state begins.
  if (isHeld && !clip.next.empty()) Play(clip.next);
}

void Animator::Pose() {
  const AnimationClip& clip = *Clip(current);
  if (clip.pose) clip.pose(Object(), std::min(time, clip.length));
}

}  // namespace pinfall
