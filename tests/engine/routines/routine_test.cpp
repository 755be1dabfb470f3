/*
 * Checks when coroutines run, wait and stop. A routine belongs to a component and is moved on as
 * the test steps frames; a Task hands its result to the routine that awaits it. The tests note
 * frame numbers or count resumptions, so a wait that ends a frame early or late shows at once.
 */
#include "engine/core/time.h"
#include "engine/routines/thread_pool.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

class RoutineTest : public EngineTest {
 protected:
  Routine CountFrames(int& count) {
    while (true) {
      co_await NextFrame();
      ++count;
    }
  }

  Component& host = SceneObject::Create("host").Add<Component>();
};

Task<int> FrameAfter(float seconds) {
  co_await Seconds(seconds);
  co_return static_cast<int>(Time::Frame());
}

TEST_F(RoutineTest, RunsAtOnceAndResumesItsCallerInTheSameFrame) {
  std::vector<int> frames;
  const auto note = [&] { frames.push_back(static_cast<int>(Time::Frame())); };
  const RoutineHandle routine = host.StartRoutine([&]() -> Routine {
    note();
    frames.push_back(co_await FrameAfter(1));
    note();
    co_await EndOfFrame();
    note();
    co_await EndOfFrame();
    note();
    co_await Until([] { return false; }, 0.5f);
    note();
  });
  RunFor(2);

  // The first part runs inside StartRoutine, at frame 0. One second is 60 frames, and the first
  // EndOfFrame still falls in frame 60. The second is awaited when that end has been reached, so
  // it means frame 61. The condition never holds, so Until gives up after 0.5 seconds, 30 frames
  // later.
  EXPECT_EQ(frames, (std::vector{0, 60, 60, 60, 61, 91}));
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, OnlyRealWaitsEndWhileGameTimeStands) {
  Time::SetScale(0);
  const auto game = host.StartRoutine([]() -> Routine { co_await Seconds(0.1f); });
  const auto real = host.StartRoutine([]() -> Routine { co_await RealSeconds(0.1f); });
  RunFor(1);
  EXPECT_TRUE(game.IsRunning());
  EXPECT_FALSE(real.IsRunning());
}

TEST_F(RoutineTest, StopsForGoodWhenItsObjectIsSwitchedOffOrDestroyed) {
  int blinked = 0;
  int destroyed = 0;
  host.StartRoutine(CountFrames(blinked));
  Step();
  host.Object().SetActive(false);
  // Switching the object on again must not revive the first routine, so blinked stays at 1 through
  // the later steps.
  host.Object().SetActive(true);
  host.StartRoutine(CountFrames(destroyed));
  Step();
  DestroyNow(host.Object());
  Step(3);

  EXPECT_EQ(blinked, 1);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineTest, BackgroundResultsAndFailuresComeBackOnTheNextFrame) {
  int result = 0;
  host.StartRoutine([&]() -> Routine {
    result = co_await InBackground([] { return 42; });
    // The exception comes out of co_await and ends the routine, so the line after it never runs
    // and the result stays 42.
    co_await InBackground([] { throw std::runtime_error("from the pool"); });
    result = -1;
  });
  Step();
  EXPECT_EQ(result, 42);
  Step();
  EXPECT_EQ(result, 42);
  EXPECT_TRUE(WasLogged("from the pool"));
  expectedExceptions = 1;
}

}  // namespace
}  // namespace pinfall
