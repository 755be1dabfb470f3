/*
 * Plays tunes through one audio source in simulated time and looks at its clip, volume and playing
 * state in between. A change of tune is a fade out, a swap of the clip and a fade in, so requests
 * made during a fade are the cases of interest.
 */
#include "game/services/audio_controller.h"

#include "game/data/profile_test.h"

namespace pinfall {
namespace {

class Music : public ProfileTest {
 protected:
  AudioController& audio = Instantiate(AudioController::MakeTemplate()).Require<AudioController>();
  AudioSource& music = *audio.pMusic;
};

TEST_F(Music, FadesOutBeforeTheNextFadesIn) {
  audio.PlayBgMusic(SoundName::ingame_music);
  RunFor(0.25f);
  const float halfWay = music.volume;
  EXPECT_TRUE(halfWay > 0 && halfWay < 1);
  // Asking for the tune that is already fading in must not restart the fade.
  audio.PlayBgMusic(SoundName::ingame_music);
  EXPECT_EQ(music.volume, halfWay);

  audio.PlayBgMusic(SoundName::bgm_menu);
  RunFor(0.9f);
  // After 0.9 s the old clip is still in place, almost silent; 0.4 s later the new one is at full
  // volume.
  EXPECT_EQ(music.clip.name, "bgm-ingame");
  EXPECT_LT(music.volume, 0.1f);
  RunFor(0.4f);
  EXPECT_EQ(music.clip.name, "bgm-menu");
  EXPECT_EQ(music.volume, 1);
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(Music, ResumingCutsAFadeOutShortOrStartsAgain) {
  int stops = 0;
  audio.StopBgMusic([&] { ++stops; });
  EXPECT_EQ(stops, 1);

  // After 0.5 s the fade out is cut short and its callback is dropped; after 2 s it has finished
  // and called back. With the immediate call above, that makes two.
  for (const float interruption : {0.5f, 2.0f}) {
    audio.ForcePlayBgMusic(SoundName::bgm_menu);
    audio.StopBgMusic([&] { ++stops; });
    RunFor(interruption);
    audio.ResumeBgMusic();
    RunFor(2);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.volume, 1);
  }
  EXPECT_EQ(stops, 2);
}

TEST_F(Music, SwitchedOffDuringAChangeOfTuneItStaysOff) {
  audio.ForcePlayBgMusic(SoundName::bgm_menu);
  audio.PlayBgMusic(SoundName::ingame_music);
  Player().SetEnableMusic(false);
  audio.ForceStopBgMusic();

  audio.PlayBgMusic(SoundName::bgm_menu);
  audio.ForcePlayBgMusic(SoundName::bgm_menu);
  audio.ResumeBgMusic();
  RunFor(2);
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(Music, AQuickReturnEndsOnTheTuneAskedForLast) {
  audio.ForcePlayBgMusic(SoundName::bgm_menu);
  audio.PlayBgMusic(SoundName::ingame_music);
  RunFor(0.5f);
  audio.PlayBgMusic(SoundName::bgm_menu);
  RunFor(3);
  EXPECT_EQ(music.clip.name, "bgm-menu");
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.volume, 1);
}

}  // namespace
}  // namespace pinfall
