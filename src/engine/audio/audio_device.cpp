/*
 * Plays sounds through SDL_mixer on 20 channels. Channels 0 to 3 are voices, each held by one
 * audio source, and a voice's index in `voices` is also its channel number; channels 4 to 19 serve
 * the one-shots. Clips are loaded at first use and kept until the device closes. When the library
 * or the host's device is missing, the object exists but doesn't become the current one, so code
 * that goes through Current() skips its sound.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/shared_library.h"

namespace pinfall {

namespace detail {

// SDL_mixer, and the codecs that it links, are loaded when the speaker opens rather than at start-up.
struct Mixer {
  SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
  PINFALL_FROM_LIBRARY(library, Mix_OpenAudioDevice);
  PINFALL_FROM_LIBRARY(library, Mix_CloseAudio);
  PINFALL_FROM_LIBRARY(library, Mix_AllocateChannels);
  PINFALL_FROM_LIBRARY(library, Mix_ReserveChannels);
  PINFALL_FROM_LIBRARY(library, Mix_LoadWAV_RW);
  PINFALL_FROM_LIBRARY(library, Mix_FreeChunk);
  PINFALL_FROM_LIBRARY(library, Mix_PlayChannelTimed);
  PINFALL_FROM_LIBRARY(library, Mix_Volume);
  PINFALL_FROM_LIBRARY(library, Mix_Pause);
  PINFALL_FROM_LIBRARY(library, Mix_Resume);
  PINFALL_FROM_LIBRARY(library, Mix_HaltChannel);
  PINFALL_FROM_LIBRARY(library, Mix_Playing);

  // Null when it can't be loaded.
  static const Mixer* Get() {
    // Built at the first call and kept for the whole process, so a failed load is not tried again.
    static const Mixer mixer;
    if (!mixer.library.IsComplete()) Log::Alert(fmt::format("no sound library: {}", mixer.library.Fault()));
    return mixer.library.IsComplete() ? &mixer : nullptr;
  }
};

}  // namespace detail

namespace {

using detail::Mixer;

// At 44100 samples a second, one buffer lasts about 23 ms.
constexpr int kBufferSamples = 1024;
constexpr int kSourceVoices = 4;
constexpr int kChannels = 20;
// Room for several effects at one instant.
constexpr float kMasterVolume = 0.85f;

Handle<AudioDevice> current;

// Full volume gives 0.85 * 128 = 108.8, which is cut to 108.
int MixerVolume(float volume) { return static_cast<int>(Clamp01(volume) * kMasterVolume * MIX_MAX_VOLUME); }

// The sound systems that are tried in turn each complain on stderr, at length, when they find no device.
bool OpenQuietly(const Mixer& mixer) {
  // The descriptor itself is redirected, since C libraries write to it without passing through our
  // log. The duplicate is what lets the real stderr be put back below.
  const int saved = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  const bool isOpen =
      SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      mixer.Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
  dup2(saved, STDERR_FILENO);
  close(nowhere);
  close(saved);
  return isOpen;
}

}  // namespace

// `isOpen` is worked out from `mixer`, so it has to stay declared after it. A null mixer ends the
// test before anything is opened.
AudioDevice::AudioDevice()
    : voices(kSourceVoices), mixer(Mixer::Get()), isOpen(mixer && OpenQuietly(*mixer)) {
  if (!isOpen) {
    Log::Alert("no audio device: playing without sound");
    return;
  }
  // SDL_mixer starts with 8 channels, so the number is raised before a higher one is used.
  mixer->Mix_AllocateChannels(kChannels);
  mixer->Mix_ReserveChannels(kSourceVoices);
  current = this;
}

AudioDevice::~AudioDevice() {
  // The chunks go while the mixer is still open.
  for (const auto& [name, chunk] : chunks) mixer->Mix_FreeChunk(chunk);
  if (isOpen) mixer->Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() { return current.Get(); }

// A new name is entered as null and stays so when its file is missing or can't be loaded, so a
// failure is remembered and not tried again at each play.
Mix_Chunk* AudioDevice::Chunk(const std::string& clip) {
  const auto [entry, isNew] = chunks.try_emplace(clip);
  if (const auto file = isNew ? AudioClip{clip}.File() : std::nullopt)
    entry->second = mixer->Mix_LoadWAV_RW(SDL_RWFromFile(file->c_str(), "rb"), 1);
  return entry->second;
}

int AudioDevice::ChannelOf(const Tracked& source) const {
  const auto voice = std::ranges::find(voices, source.Identity(), &Voice::source);
  return voice == voices.end() ? -1 : static_cast<int>(voice - voices.begin());
}

void AudioDevice::Play(const Tracked& source, const std::string& clip, bool loop, float volume) {
  // Frees the source's own voice before the search, so a source that plays again can't hold two.
  Stop(source);
  // A voice whose source has been destroyed counts as free. While four other live sources hold the
  // voices, the new sound is dropped.
  const auto voice = std::ranges::find_if(voices, [](const Voice& taken) { return !taken.source.IsAlive(); });
  if (voice == voices.end() || !Chunk(clip)) return;
  *voice = {source.Identity()};
  // Both calls find the channel through the entry just written. The volume is set before the
  // start, or the sound would begin at the level that the channel had last.
  SetVolume(source, volume);
  // A loop count of -1 repeats without end and 0 plays once; the last -1 sets no time limit.
  mixer->Mix_PlayChannelTimed(ChannelOf(source), Chunk(clip), loop ? -1 : 0, -1);
}

void AudioDevice::SetVolume(const Tracked& source, float volume) {
  if (const int channel = ChannelOf(source); channel >= 0) mixer->Mix_Volume(channel, MixerVolume(volume));
}

void AudioDevice::SetPaused(const Tracked& source, bool paused) {
  const int channel = ChannelOf(source);
  if (channel < 0) return;
  // Remembered so that SetSuspended(false) leaves this voice paused.
  voices[channel].paused = paused;
  paused ? mixer->Mix_Pause(channel) : mixer->Mix_Resume(channel);
}

void AudioDevice::Stop(const Tracked& source) {
  const int channel = ChannelOf(source);
  if (channel < 0) return;
  mixer->Mix_HaltChannel(channel);
  voices[channel] = {};
}

void AudioDevice::PlayOneShot(const std::string& clip, float volume) {
  // A clip that can't be loaded ends the search at once.
  for (int channel = kSourceVoices; channel < kChannels && Chunk(clip); ++channel) {
    if (mixer->Mix_Playing(channel)) continue;
    mixer->Mix_Volume(channel, MixerVolume(volume));
    mixer->Mix_PlayChannelTimed(channel, Chunk(clip), 0, -1);
    return;
  }
}

void AudioDevice::SetSuspended(bool suspended) {
  for (int channel = 0; channel < kChannels; ++channel) {
    // On return from the background, a voice that its source had paused stays paused: with
    // voices[2].paused set, channel 2 is held while the others resume.
    const bool isHeld = suspended || (channel < kSourceVoices && voices[channel].paused);
    isHeld ? mixer->Mix_Pause(channel) : mixer->Mix_Resume(channel);
  }
}

}  // namespace pinfall
