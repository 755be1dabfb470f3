#include "measure/measure.h"

#include <fmt/core.h>
#include <malloc.h>

#include "app/game_app.h"
#include "drive/driver.h"
#include "engine/audio/audio_device.h"
#include "engine/render/window.h"
#include "figures/figures.h"
#include "game/services/game_service.h"

namespace pinfall {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmUpChanges = 20;
constexpr int kLongestChangeSteps = 60 * Driver::kStepsPerSecond;
// Lets the screens finish their entrances, as a player would wait for them.
constexpr int kSettlingSteps = Driver::kStepsPerSecond / 2;
constexpr int kShotWidth = 540;
constexpr int kShotHeight = 960;

bool IsIn(std::string_view scene) {
  const GameState state = GameState::Read();
  return state.scene == scene && std::ranges::count(state.screens, "Loading") == 0;
}

void WaitFor(Driver& driver, std::string_view scene) {
  for (int step = 0; !IsIn(scene); ++step) {
    if (step > kLongestChangeSteps) throw std::runtime_error(fmt::format("the game never reached {}", scene));
    driver.Step();
  }
  driver.Step(kSettlingSteps);
}

// To the other of the home and the level, drawn once there so that its pictures are counted too.
void ChangeScene(Driver& driver, Window& window) {
  if (IsIn(kHomeScene)) {
    GameService::Instance().PlayGame(false);
    WaitFor(driver, kGameScene);
  } else {
    GameService::Instance().GoToHome(false);
    WaitFor(driver, kHomeScene);
  }
  window.Draw();
}

// What the heap holds but no longer uses goes back first, so that only live memory is counted.
double LiveMegabytes() {
  malloc_trim(0);
  return ProcessFigures::Now().residentMegabytes;
}

}  // namespace

void MeasureFirstFrame(const LaunchOptions& options, std::ostream& out) {
  GameApp app(options);
  Window window({.title = Application::Name()});
  app.engine.Step(kFrame, [&window] { window.Draw(); });
  const double firstFrame = ProcessFigures::Now().millisecondsSinceStart;
  // The game opens the speaker once the window shows; its memory counts.
  const AudioDevice speaker;
  ProcessFigures figures = ProcessFigures::Now();
  figures.millisecondsSinceStart = firstFrame;
  out << figures.Line("first_frame_ms") << '\n';
}

void MeasureSceneChanges(const LaunchOptions& options, int changes, std::ostream& out) {
  DriverOptions stepped;
  static_cast<LaunchOptions&>(stepped) = options;
  Driver driver(stepped);
  Window window({.width = kShotWidth, .height = kShotHeight, .offscreen = true});
  for (int step = 0; !IsIn(kHomeScene) && !IsIn(kGameScene); ++step) {
    if (step > kLongestChangeSteps) throw std::runtime_error("the game never started");
    driver.Step();
  }
  for (int change = 0; change < kWarmUpChanges; ++change) ChangeScene(driver, window);
  const double before = LiveMegabytes();
  for (int change = 0; change < changes; ++change) ChangeScene(driver, window);
  const double after = LiveMegabytes();
  out << fmt::format("changes={} warm_mb={:.1f} end_mb={:.1f} grown_mb={:.1f}\n", changes, before, after,
                     after - before);
}

}  // namespace pinfall
