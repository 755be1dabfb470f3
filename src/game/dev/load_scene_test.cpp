/*
 * Loads a scene in the background after a short wait and logs the elapsed time at each stage.
 * Activation is held back, so loading and entering the scene are timed apart.
 */
#include "game/dev/load_scene_test.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"

namespace pinfall {
namespace {

constexpr float kSettleTime = 3;
constexpr std::size_t kSceneIndex = 1;
// The progress of a scene that only waits to be let in.
constexpr float kLoaded = 0.9f;

}  // namespace

Routine LoadSceneTest::IMeasure() {
  Log::Info("==============start load============ {}", Time::RealNow());
  co_await Seconds(kSettleTime);

  Log::Info("==============start load============");
  // The clock starts when this lambda is made, so the first figure includes the Load call itself.
  const auto elapsed = [start = Time::RealNow()] { return Time::RealNow() - start; };
  const auto load = Scenes::Load(Scenes::RegisteredNames().at(kSceneIndex));
  Log::Info("time:: 1 {}", elapsed());
  // While activation is held back, progress waits at 0.9, which is what ends the loop below.
  load->allowActivation = false;
  Log::Info("time:: 2 {}", elapsed());
  while (load->progress < kLoaded) {
    Log::Info("time:: 3 {}", elapsed());
    co_await NextFrame();
  }
  Log::Info("time:: 4 {}", elapsed());
  load->allowActivation = true;
  Log::Info("time:: 5 {}", elapsed());
}

}  // namespace pinfall
