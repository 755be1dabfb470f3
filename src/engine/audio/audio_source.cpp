/*
 * Finds the packaged clips and keeps the play state of a source. Changes are passed on to the
 * current device if there is one, but the end of a sound is found by counting down `secondsLeft`,
 * not by asking the device.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"

namespace pinfall {

std::vector<AudioClip> AudioClip::All() {
  std::vector<AudioClip> clips;
  for (const Path file : Resources::List("sound")) {
    if (file.extension() == ".wav") clips.push_back({file.stem()});
  }
  return clips;
}

std::optional<Path> AudioClip::File() const { return Resources::Find("sound/" + name + ".wav"); }

float AudioClip::Length() const {
  std::error_code error;
  // The header is counted as sound: 88244 bytes / (44100 * 2) gives 1.0005 s.
  const std::uintmax_t bytes = std::filesystem::file_size(File().value_or(""), error);
  return error ? 0 : static_cast<float>(bytes) / (kSampleRate * sizeof(std::int16_t));
}

void AudioSource::Play() {
  if (!clip) {
    Stop();
    return;
  }
  // The sound goes on only if the paused clip is still the chosen one. The flag is cleared either
  // way, so a changed clip starts from its beginning.
  const bool goesOn = std::exchange(paused, false) && playedClip == clip.name;
  playing = true;
  playedClip = clip.name;
  if (!goesOn) secondsLeft = clip.Length();
  if (AudioDevice* device = AudioDevice::Current()) {
    goesOn ? device->SetPaused(*this, false) : device->Play(*this, clip.name, loop, volume);
  }
}

void AudioSource::Pause() {
  if (!std::exchange(playing, false)) return;
  paused = true;
  if (AudioDevice* device = AudioDevice::Current()) device->SetPaused(*this, true);
}

void AudioSource::Stop() {
  playing = false;
  paused = false;
  if (AudioDevice* device = AudioDevice::Current()) device->Stop(*this);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float shotVolume) {
  AudioDevice* device = AudioDevice::Current();
  if (device && shot) device->PlayOneShot(shot.name, volume * shotVolume);
}

void AudioSource::LateUpdate() {
  if (!playing) return;
  // `volume` is a plain field, so it is sent every frame for a change to be heard.
  if (AudioDevice* device = AudioDevice::Current()) device->SetVolume(*this, volume);
  secondsLeft -= Time::RealDelta();
  // A looping source counts down below zero too, which is ignored here.
  if (!loop && secondsLeft <= 0) Stop();
}

}  // namespace pinfall
