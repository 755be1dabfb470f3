/*
 * Runs an engine by hand in fixed frames, so that a test decides how much game time passes.
 * Restart ends the run that is open and begins another on the same folder. Quit adds the
 * exceptions of the run it ends to a sum, which the destructor compares with the expected number.
 */
#include "support/engine_test.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/routines/thread_pool.h"

namespace pinfall {
namespace {

using namespace std::chrono_literals;

constexpr int kFramesPerSecond = 60;
constexpr UtcTime kStart = std::chrono::sys_days(2026y / 1 / 7) + 9h;

// Rounds, so a float product that falls just short of a whole number loses no frame: 0.1 s gives
// 6.
int Frames(float seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

}  // namespace

bool WasLogged(std::string_view text) {
  return std::ranges::any_of(
      Log::History(), [text](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

EngineTest::~EngineTest() {
  Quit();
  EXPECT_EQ(exceptions, expectedExceptions) << "exceptions caught by the frame loop";
}

void EngineTest::Quit() {
  // A second call finds no engine and adds nothing, so a test may quit before the destructor does.
  if (engine) exceptions += Log::ExceptionCount();
  engine.reset();
}

void EngineTest::Restart() {
  Quit();
  engine.emplace(EngineOptions{
      .application = {.identifier = "test.pinfall", .version = "1.0.0", .dataFolder = folder.path},
      .seed = seed,
      .now = kStart,
  });
  Log::SetQuiet(true);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    ThreadPool::Settle(2s);
    engine->Step(1.0 / kFramesPerSecond);
  }
}

void EngineTest::RunFor(float seconds) { Step(Frames(seconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // Asked before each frame and once more at the end, so a condition that already holds costs no
  // frame.
  for (int left = Frames(seconds); left > 0 && !condition(); --left) Step();
  return condition();
}

void EngineTest::Tap(Vec2 screenPoint) {
  Input::FeedPointerDown(screenPoint);
  Input::FeedPointerUp();
  Step(2);
}

}  // namespace pinfall
