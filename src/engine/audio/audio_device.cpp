#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace pinfall {
namespace {

constexpr int kBufferSamples = 1024;
constexpr int kSourceVoices = 4;
constexpr int kChannels = 20;
// Room for several effects at one instant.
constexpr float kMasterVolume = 0.85f;

Handle<AudioDevice> current;

int MixerVolume(float volume) { return static_cast<int>(Clamp01(volume) * kMasterVolume * MIX_MAX_VOLUME); }

// The sound systems that are tried in turn each complain on stderr, at length, when they find no device.
bool OpenQuietly() {
  const int saved = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  const bool isOpen =
      SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
  dup2(saved, STDERR_FILENO);
  close(nowhere);
  close(saved);
  return isOpen;
}

}  // namespace

AudioDevice::AudioDevice() : voices(kSourceVoices), isOpen(OpenQuietly()) {
  if (!isOpen) {
    Log::Alert("no audio device: playing without sound");
    return;
  }
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kSourceVoices);
  current = this;
}

AudioDevice::~AudioDevice() {
  for (const auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
  if (isOpen) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() { return current.Get(); }

Mix_Chunk* AudioDevice::Chunk(const std::string& clip) {
  const auto [entry, isNew] = chunks.try_emplace(clip);
  if (const auto file = isNew ? AudioClip{clip}.File() : std::nullopt)
    entry->second = Mix_LoadWAV(file->c_str());
  return entry->second;
}

int AudioDevice::ChannelOf(const Tracked& source) const {
  const auto voice = std::ranges::find(voices, source.Identity(), &Voice::source);
  return voice == voices.end() ? -1 : static_cast<int>(voice - voices.begin());
}

void AudioDevice::Play(const Tracked& source, const std::string& clip, bool loop, float volume) {
  Stop(source);
  const auto voice = std::ranges::find_if(voices, [](const Voice& taken) { return !taken.source.IsAlive(); });
  if (voice == voices.end() || !Chunk(clip)) return;
  *voice = {source.Identity()};
  SetVolume(source, volume);
  Mix_PlayChannel(ChannelOf(source), Chunk(clip), loop ? -1 : 0);
}

void AudioDevice::SetVolume(const Tracked& source, float volume) {
  if (const int channel = ChannelOf(source); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void AudioDevice::SetPaused(const Tracked& source, bool paused) {
  const int channel = ChannelOf(source);
  if (channel < 0) return;
  voices[channel].paused = paused;
  paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void AudioDevice::Stop(const Tracked& source) {
  const int channel = ChannelOf(source);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  voices[channel] = {};
}

void AudioDevice::PlayOneShot(const std::string& clip, float volume) {
  for (int channel = kSourceVoices; channel < kChannels && Chunk(clip); ++channel) {
    if (Mix_Playing(channel)) continue;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, Chunk(clip), 0);
    return;
  }
}

void AudioDevice::SetSuspended(bool suspended) {
  for (int channel = 0; channel < kChannels; ++channel) {
    const bool isHeld = suspended || (channel < kSourceVoices && voices[channel].paused);
    isHeld ? Mix_Pause(channel) : Mix_Resume(channel);
  }
}

}  // namespace pinfall
