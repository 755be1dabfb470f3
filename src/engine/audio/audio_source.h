#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/scene/component.h"

namespace pinfall {

// A packaged sound, `sound/<name>.wav`, read when it is first heard. A clip without a name is no sound.
struct AudioClip {
  // Clips are 16-bit mono at this rate.
  static constexpr int kSampleRate = 44100;

  std::string name;

  // Every packaged sound.
  static std::vector<AudioClip> All();
  std::optional<Path> File() const;
  // In seconds; 0 when the file is missing.
  float Length() const;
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
  float secondsLeft = 0;
  bool playing = false;
  bool paused = false;
};

}  // namespace pinfall
