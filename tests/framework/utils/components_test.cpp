/*
 * Lets time pass for small scene components and checks when they act: a timer that switches its
 * object off, a trigger that fires once, a strip that wraps round between two markers, and a queue
 * that carries actions from a worker thread to the main one.
 */
#include "engine/routines/thread_pool.h"
#include "framework/utils/auto_disable.h"
#include "framework/utils/do_on_main_thread.h"
#include "framework/utils/moving_back_ground.h"
#include "framework/utils/time_event_trigger.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

using ComponentsTest = EngineTest;

TEST_F(ComponentsTest, AutoDisableCountsAfreshEachTimeItIsEnabled) {
  SceneObject& effect = SceneObject::Create("Effect");
  auto& timer = effect.Add<AutoDisable>();
  RunFor(4);
  timer.SetEnabled(false);
  timer.SetEnabled(true);
  // The 4 seconds before the restart plus these 4.9 would be over the five-second limit, so
  // staying active shows that the count began again.
  RunFor(4.9f);
  EXPECT_TRUE(effect.IsActive());
  RunFor(0.2f);
  EXPECT_FALSE(effect.IsActive());
}

TEST_F(ComponentsTest, ATimeTriggerFiresOnceUnlessDisabled) {
  auto& trigger = SceneObject::Create("Trigger").Add<TimeEventTrigger>();
  int fired = 0;
  trigger.OnTimeOut.Add(&trigger, [&] { ++fired; });
  trigger.StartTimer(2);
  RunFor(1.9f);
  EXPECT_EQ(fired, 0);
  RunFor(3);
  EXPECT_EQ(fired, 1);

  trigger.StartTimer();
  trigger.SetEnabled(false);
  trigger.SetEnabled(true);
  RunFor(3);
  EXPECT_EQ(fired, 1);
}

TEST_F(ComponentsTest, AStripComesBackInBehindTheOtherMarker) {
  SceneObject& world = SceneObject::Create("World");
  for (const float direction : {1.0f, -1.0f}) {
    auto& strip = world.AddChild("Strip").Add<MovingBackGround>();
    strip.Left = world.AddChild("Left", {-3, 0});
    strip.Right = world.AddChild("Right", {3, 0});
    strip.Size = {2, 1};
    strip.Speed = 5;
    strip.Direction = {direction, 0};
    // The strip starts at 0 and moves along direction, so the product turns negative once it has
    // wrapped. It lands half its width beyond the opposite marker: -3 - 2 / 2 = -4 for direction
    // 1.
    ASSERT_TRUE(RunUntil([&] { return strip.Object().Position().x * direction < 0; }));
    EXPECT_EQ(strip.Object().Position().x, -4 * direction);
  }
}

TEST_F(ComponentsTest, QueuedActionsWaitForTheComponentAndRunInOrder) {
  std::string ran;
  ThreadPool::Run([&] {
    DoOnMainThread::QueueOnMainThread([&] {
      ran += 'a';
      // Queued while a runs, so it goes behind b, yet it is still run in the same step.
      DoOnMainThread::QueueOnMainThread([&] { ran += 'c'; });
    });
    DoOnMainThread::QueueOnMainThread([&] { ran += 'b'; });
  });
  Step(2);
  EXPECT_EQ(ran, "");
  DoOnMainThread::Instance().Initial();
  Step();
  EXPECT_EQ(ran, "abc");
}

}  // namespace
}  // namespace pinfall
