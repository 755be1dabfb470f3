/*
 * Runs one playback twice, first on SDL's dummy driver and then with a driver name that opens no
 * device, and expects the source to report the same state both times. The device picks its driver
 * while being constructed, so the variable is set before that.
 */
#include <cstdlib>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, ASourceBehavesAlikeWithAndWithoutADevice) {
  for (const std::string driver : {"dummy", "none"}) {
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    const AudioDevice device;
    EXPECT_EQ(AudioDevice::Current() != nullptr, driver == "dummy");
    EXPECT_EQ(WasLogged("no audio device"), driver == "none");

    auto& source = SceneObject::Create("speaker").Add<AudioSource>();
    source.clip = {"level-win"};
    source.PlayOneShot({"no such clip"});
    source.Play();
    // Stops 0.1 s short of the end; the 0.2 s after the pause then run past it.
    RunFor(source.clip.Length() - 0.1f);
    source.Pause();
    RunFor(1);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());
  }
}

}  // namespace
}  // namespace pinfall
