#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "framework/utils/singleton.h"
#include "game/services/sound_name.h"

namespace pinfall {

// Plays the music and the sound effects, as far as the player's settings allow. An unknown name plays
// nothing.
class AudioController : public SingletonMono<AudioController> {
 public:
  static constexpr float BGVolume = 1;

  // A controller with every packaged clip. One that was made on demand has no sources, and is silent.
  static Template MakeTemplate();

  std::vector<Handle<AudioSource>> pSFXAudio;
  Handle<AudioSource> pMusic;
  std::vector<AudioClip> ListAudio;

  // On until the profile is loaded.
  static bool EnableMusic();
  static bool EnableSoundFx();

  AudioClip GetAudioClip(std::string_view clipName) const;

  // Over whatever is sounding. The channel is clamped to those that exist.
  void PlaySFX(std::string_view soundName, float volume = 1, int channel = 0);
  // These do nothing where there is no controller, as in the tool scenes.
  static void TryPlaySFX(std::string_view soundName, float volume = 1);
  static void BtnPress() { TryPlaySFX(SoundName::button); }

  // Fades in, after fading out any other music.
  void PlayBgMusic(std::string_view soundName);
  // Calls back when the music has faded out, at once when there is none, and never after `ResumeBgMusic`.
  void StopBgMusic(Action onCompleteCallback = {});
  // Brings the music back at full volume after an ad or a purchase.
  void ResumeBgMusic();

  // Without a fade.
  void ForcePlayBgMusic(std::string_view soundName);
  void ForceStopBgMusic();
  void ForcePauseBgMusic();

 private:
  void StartMusic(std::string_view soundName, float volume);
  void FadeIn(std::string_view soundName, float seconds);
  Tween FadeTo(float volume, float seconds);
  void CompleteFades();

  // The fade-out, kept so that it can be cut short.
  Tween pMusicFadeTween;
};

}  // namespace pinfall
