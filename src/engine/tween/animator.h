#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/scene_object.h"

namespace pinfall {

struct AnimationClip {
  float length = 0;
  // Poses the animator's object, and what is below it, for a time from 0 to `length`.
  std::function<void(SceneObject& object, float seconds)> pose;
  bool loop = false;
  // The state that follows the clip's end. Without one the last pose is held.
  std::string next;
};

// Plays one clip at a time on its object, in game time. Each clip is a named state.
class Animator : public Component {
 public:
  // Played whenever the animator is enabled, unless another state was asked for while it was not.
  std::string defaultState;

  void AddClip(const std::string& state, AnimationClip clip) { clips[state] = std::move(clip); }
  // Null when there is no such state.
  const AnimationClip* Clip(const std::string& state) const;
  // Starts a state from its beginning. An unknown one is a warning.
  void Play(const std::string& state);
  const std::string& CurrentState() const { return current; }

  // Setting the trigger plays `state`.
  void AddTrigger(const std::string& trigger, std::string state) { triggers[trigger] = std::move(state); }
  void SetTrigger(const std::string& trigger);
  // Changing the flag, which starts false, plays one of two states.
  void AddBool(const std::string& flag, std::string whenTrue, std::string whenFalse);
  void SetBool(const std::string& flag, bool value);

 private:
  struct Flag {
    std::string whenTrue;
    std::string whenFalse;
    bool value = false;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Pose();

  std::map<std::string, AnimationClip> clips;
  std::map<std::string, std::string> triggers;
  std::map<std::string, Flag> flags;
  std::string current;
  float time = 0;
  bool isHeld = false;
};

}  // namespace pinfall
