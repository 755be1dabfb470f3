/*
 * Checks the concurrent dictionary, the locks by key and the queues, first step by step and then
 * under load. The load tests compare totals that come out right only if no update or item is lost
 * or counted twice. They need no engine, only threads.
 */
#include "sdk/containers/ov_queue.h"
#include "sdk_test.h"

namespace pinfall::sdk {
namespace {

using Dict = OvConcurrentDict<std::string, int>;
using Stored = std::optional<int>;

// A stored 0 is a value; only an empty optional removes the key.
TEST(ConcurrentDict, StoresWhatAComputationAnswersAndRemovesForNothing) {
  Dict dict;
  EXPECT_EQ(dict.Compute("a", [](Stored stored) { return stored.value_or(0); }), 0);
  EXPECT_TRUE(dict.Contains("a", 0));
  EXPECT_THROW(dict.Compute("a", [](Stored) -> int { throw std::runtime_error("no"); }), std::runtime_error);
  // Runs on another thread, which would wait forever if the throwing computation had kept the key
  // locked. It also shows that the old 0 survived, as 0 + 2 = 2.
  OnThreads(1, [&](int) { EXPECT_EQ(dict.ComputeIfPresent("a", [](int n) { return n + 2; }).second, 2); });
  EXPECT_EQ(dict.ComputeIfAbsent("a", [] { return 9; }), std::pair(false, Stored(2)));
  EXPECT_EQ(dict.GetOrSet("a", 9), 2);

  dict.Compute("a", [](Stored) { return Stored(); });
  EXPECT_FALSE(dict.Replace("a", 1));
  EXPECT_FALSE(dict.ComputeIfPresent("a", [](int) { ADD_FAILURE(); }));
  EXPECT_THROW(dict.At("a"), std::out_of_range);
  // The computation may write to the very key that it is called for.
  EXPECT_TRUE(dict.ComputeIfAbsent("a", [&] { dict.AddUntyped(std::string("a"), 4); }));
  EXPECT_EQ(dict.GetOrDefault("a", 0), 4);
}

// Once somebody asks for all keys, newcomers are refused even free ones. The holder may still take
// more, or it and the clearer would wait for each other.
TEST(LockMap, AHolderMayTakeKeysWhileAllAreRequestedAndNobodyElseMay) {
  LockMap<int> locks;
  const auto othersCanTake = [&](int key) {
    bool taken = false;
    // Needs its own thread, because the holder may take its key again. The lock is given back at
    // once.
    OnThreads(1, [&](int) { taken = locks.TryLock(key).has_value(); });
    return taken;
  };
  std::atomic<bool> allHeld = false;
  std::optional held = locks.Lock(1);
  EXPECT_FALSE(othersCanTake(1));
  EXPECT_TRUE(othersCanTake(2));

  std::thread clearer([&] {
    const auto all = locks.LockAll();
    allHeld = true;
  });
  while (othersCanTake(2)) std::this_thread::yield();
  EXPECT_TRUE(locks.TryLock(1));
  EXPECT_TRUE(locks.TryLock(3));
  EXPECT_FALSE(allHeld);
  // Must come before the join, since the clearer cannot finish while key 1 is held.
  held.reset();
  clearer.join();
  EXPECT_TRUE(othersCanTake(1));
}

// Six threads each add 500 to either key, hence 3000. Two of them also clear the other dictionary
// while computations write to it from inside.
TEST(ConcurrentDict, LosesNoUpdateAndNeverDeadlocksUnderLoad) {
  Dict counted;
  Dict cleared;
  OnThreads(6, [&](int thread) {
    for (int i = 0; i < 1000; ++i) {
      const std::string key = std::to_string(i % 2);
      counted.Compute(key, [](Stored stored) { return stored.value_or(0) + 1; });
      if (thread < 2) cleared.Clear();
      cleared.Compute(key, [&](Stored) {
        cleared.Add(key, thread);
        EXPECT_EQ(cleared.TryGet(key), thread);
        return thread;
      });
    }
  });
  EXPECT_EQ(counted.Snapshot(), (Dict::Entries{{"0", 3000}, {"1", 3000}}));
}

// Made with 3, the queue settles at four items. Removing the older 3 leaves 4, 3, 5; adding 7 and
// 8 then pushes out the 4.
TEST(Queue, KeepsTheNewestWithinItsLimitHoweverTheyComeAndRemovesOnlyTheOldestMatch) {
  OvLimitQueue<int> queue(3);
  for (const int item : {1, 2, 3, 4, 3, 5}) queue.Enqueue(item);
  EXPECT_THAT(queue.Snapshot(), ElementsAre(3, 4, 3, 5));
  EXPECT_FALSE(queue.Remove(1));
  EXPECT_TRUE(queue.Remove(3));
  queue.EnqueueAll({7, 8});
  EXPECT_THAT(queue.Clear(), ElementsAre(3, 5, 7, 8));
  queue.Enqueue(9);
  // Returned items go ahead of the 9, so the 5 is the oldest and drops out.
  queue.PutBack({5, 6, 7, 8});
  EXPECT_THAT(queue.Clear(), ElementsAre(6, 7, 8, 9));
  EXPECT_FALSE(queue.TryDequeue());
}

// Each item is taken by a dequeue, a removal or the last clear. One thread's items add up to
// 500,500.
TEST(Queue, HandsOutEachItemOnceUnderLoad) {
  OvQueue<int> queue;
  std::atomic<int> sum = 0;
  OnThreads(6, [&](int) {
    for (int item = 1; item <= 1000; ++item) {
      queue.Enqueue(item);
      // Another thread may have emptied the queue for a moment, so finding nothing counts as 0.
      if (item % 3 == 0) sum += queue.TryDequeue().value_or(0);
      if (item % 3 == 1 && queue.Remove(item)) sum += item;
      if (item % 100 == 0) queue.EnqueueAll(queue.Clear());
      if (item % 100 == 50) queue.PutBack(queue.Clear());
    }
  });
  for (const int item : queue.Clear()) sum += item;
  EXPECT_EQ(sum, 6 * 500'500);
}

}  // namespace

}  // namespace pinfall::sdk
