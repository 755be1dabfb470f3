#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace pinfall {

// A packaged sound, `sound/<name>.wav`, read when it is first heard. A clip without a name is no sound.
struct AudioClip {
  std::string name;

  // Every packaged sound.
  static std::vector<AudioClip> All();
  explicit operator bool() const { return !name.empty(); }
};

// Plays clips. It keeps its state whether or not a device is open, so the game behaves alike without one.
class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  bool loop = false;

  // Plays `clip` from its start, or goes on with it after `Pause`.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const { return playing; }
  // Plays a clip once, over whatever is already sounding.
  void PlayOneShot(const AudioClip& shot, float shotVolume = 1);

 private:
  void LateUpdate() override;
  void OnDisable() override { Stop(); }

  std::string playedClip;
  int voice = -1;
  float elapsed = 0;
  float length = 0;
  bool playing = false;
  bool paused = false;
};

}  // namespace pinfall
