#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"

struct Mix_Chunk;

namespace pinfall {
namespace detail {
struct Mixer;
}

// The loudspeaker. While one exists, audio sources are heard. When the host has none, that is reported in
// one line and the game plays on in silence.
class AudioDevice final : public Tracked {
 public:
  AudioDevice();
  ~AudioDevice() override;

  // Null while no device is open.
  static AudioDevice* Current();
  // Holds every sound while the app is in the background.
  void SetSuspended(bool suspended);

  // Each source has one voice of its own. One-shots share the rest, and are dropped when all are busy.
  void Play(const Tracked& source, const std::string& clip, bool loop, float volume);
  void SetVolume(const Tracked& source, float volume);
  void SetPaused(const Tracked& source, bool paused);
  void Stop(const Tracked& source);
  void PlayOneShot(const std::string& clip, float volume);

 private:
  struct Voice {
    TrackedId source;
    bool paused = false;
  };

  Mix_Chunk* Chunk(const std::string& clip);
  // -1 when there is none.
  int ChannelOf(const Tracked& source) const;

  std::map<std::string, Mix_Chunk*> chunks;
  std::vector<Voice> voices;
  // Null when the sound library could not be loaded.
  const detail::Mixer* mixer;
  bool isOpen = false;
};

}  // namespace pinfall
