/*
 * Plays one piece of music at a time plus one-shot sounds, and fades the music by tweening the
 * volume of its source. Running fades are completed or killed before the music is started or
 * stopped, so that two never pull at the volume together. A change of music goes from
 * `PlayBgMusic` to `StopBgMusic`, and the end of that fade-out calls `FadeIn` for the next piece.
 */
#include "game/services/audio_controller.h"

#include "engine/tween/tweens.h"
#include "game/data/entries.h"
#include "game/data/user_data_service.h"

namespace pinfall {
namespace {

constexpr float kFadeInFromSilence = 0.5f;
constexpr float kFadeInAfterOtherMusic = 0.2f;
constexpr float kFadeOut = 1;

const UserData* LoadedProfile() {
  // Asks for the instance only when there is one, so the settings can be queried before the
  // profile service exists.
  return UserDataService::IsInstanceValid() ? UserDataService::Instance().UserData() : nullptr;
}

}  // namespace

Template AudioController::MakeTemplate() {
  return {"AudioController", [](SceneObject& root) {
            auto& controller = root.Add<AudioController>();
            controller.pSFXAudio = {root.AddChild("Sounds").Add<AudioSource>()};
            controller.pMusic = root.AddChild("Music").Add<AudioSource>();
            controller.pMusic->loop = true;
            controller.ListAudio = AudioClip::All();
          }};
}

bool AudioController::EnableMusic() {
  const UserData* profile = LoadedProfile();
  return !profile || profile->EnableMusic;
}

bool AudioController::EnableSoundFx() {
  const UserData* profile = LoadedProfile();
  return !profile || profile->EnableSound;
}

AudioClip AudioController::GetAudioClip(std::string_view clipName) const {
  const AudioClip* clip = FindEntry(ListAudio, &AudioClip::name, clipName);
  return clip ? *clip : AudioClip{};
}

void AudioController::PlaySFX(std::string_view soundName, float volume, int channel) {
  if (!EnableSoundFx() || pSFXAudio.empty()) return;
  const int last = static_cast<int>(pSFXAudio.size()) - 1;
  // An empty list has to be turned away first, as `std::clamp` is undefined for an upper bound of
  // -1. With the one source from `MakeTemplate`, every channel ends up on it.
  pSFXAudio[std::clamp(channel, 0, last)]->PlayOneShot(GetAudioClip(soundName), volume);
}

void AudioController::TryPlaySFX(std::string_view soundName, float volume) {
  if (IsInstanceValid() || Scenes::Find<AudioController>()) Instance().PlaySFX(soundName, volume);
}

// From silence the music rises in 0.5 s. Other music first fades out for 1 s, and the new piece
// then rises in 0.2 s; the same piece in steady play is left alone. The name is copied for the
// callback, since the view may be gone when the fade ends.
void AudioController::PlayBgMusic(std::string_view soundName) {
  if (!pMusic || !EnableMusic()) return;
  if (!pMusic->IsPlaying()) {
    CompleteFades();
    FadeIn(soundName, kFadeInFromSilence);
  } else if (pMusic->clip.name != soundName || pMusicFadeTween.IsPlaying()) {
    // Music that is fading out is as good as gone, even when it is the one asked for.
    StopBgMusic([this, next = std::string(soundName)] { FadeIn(next, kFadeInAfterOtherMusic); });
  }
}

void AudioController::StopBgMusic(Action onCompleteCallback) {
  // Completing an earlier fade-out runs its callback, which may start another piece. Only after
  // that does it make sense to ask whether music is playing.
  if (pMusic) CompleteFades();
  if (!pMusic || !pMusic->IsPlaying()) {
    if (onCompleteCallback) onCompleteCallback();
    return;
  }
  pMusicFadeTween = FadeTo(0, kFadeOut).OnComplete([this, callback = std::move(onCompleteCallback)] {
    // Stops before calling back, or it would silence the music that the callback starts.
    pMusic->Stop();
    if (callback) callback();
  });
}

void AudioController::ResumeBgMusic() {
  if (!pMusic || !EnableMusic()) return;
  // Music that is still fading in also counts as playing, and keeps its fade.
  if (pMusic->IsPlaying() && !pMusicFadeTween.IsPlaying()) return;
  // Killed rather than completed, because completing a fade-out would stop the music and run its
  // callback.
  Tweens::KillAll(*pMusic);
  pMusic->Play();
  pMusic->volume = BGVolume;
}

void AudioController::ForcePlayBgMusic(std::string_view soundName) {
  if (!pMusic || !EnableMusic()) return;
  CompleteFades();
  StartMusic(soundName, BGVolume);
}

void AudioController::ForceStopBgMusic() {
  if (!pMusic) return;
  CompleteFades();
  pMusic->Stop();
}

void AudioController::ForcePauseBgMusic() {
  if (!pMusic) return;
  CompleteFades();
  pMusic->Pause();
}

void AudioController::StartMusic(std::string_view soundName, float volume) {
  // Paused music would go on from where it stood.
  pMusic->Stop();
  pMusic->volume = volume;
  pMusic->clip = GetAudioClip(soundName);
  pMusic->Play();
}

void AudioController::FadeIn(std::string_view soundName, float seconds) {
  StartMusic(soundName, 0);
  FadeTo(BGVolume, seconds);
}

// In real time, since an ad may stop the game's clock while the music fades.
Tween AudioController::FadeTo(float volume, float seconds) {
  // The fade-out's callback uses `this`, so the tween is tied to the controller as well as to the
  // source.
  return Tweens::Field(*pMusic, &AudioSource::volume, volume, seconds).SetRealTime().AlsoOwnedBy(*this);
}

// The fade-out goes first, because its end may begin the next music's fade-in.
void AudioController::CompleteFades() {
  pMusicFadeTween.Complete();
  Tweens::CompleteAll(*pMusic);
}

}  // namespace pinfall
