/*
 * Checks weak handles to Tracked objects and the events built on them. Counter records what
 * reaches it as a signed total, so one number shows which handlers ran and how often.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace pinfall {
namespace {

struct Counter : Tracked {
  int total = 0;
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }
};

TEST(Handle, StaysEmptyWhenItsSlotIsReused) {
  auto first = std::make_unique<Counter>();
  const Handle<Counter> handle = *first;
  first.reset();
  // A newly tracked object must not bring the old handle back to life.
  const Counter second;

  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Add(1), std::logic_error);
}

TEST(Handle, AliveSkipsWhatDiesDuringTheWalk) {
  Counter first;
  auto second = std::make_unique<Counter>();
  Counter third;
  int visits = 0;
  // The second counter dies during the first visit, so the third gets visit number 2.
  for (Counter& counter : Alive<Counter>({first, *second, third})) {
    counter.Add(++visits);
    second.reset();
  }
  EXPECT_EQ(third.total, 2);
}

TEST(Event, HoldsAMethodOnceAndRemovesItByIdentity) {
  Event<int> event;
  Counter a;
  Counter b;
  event.Add(&a, &Counter::Add);
  event.Add(&a, &Counter::Add);
  event.Add(&b, &Counter::Add);
  event.Add(&b, &Counter::Subtract);
  event.Remove(&b, &Counter::Add);
  event.Raise(5);

  EXPECT_EQ(a.total, 5);
  EXPECT_EQ(b.total, -5);
}

TEST(Event, ChangesDuringARaiseWaitButADestroyedOwnerIsSkippedAtOnce) {
  Event<int> event;
  Counter added;
  Counter removed;
  auto doomed = std::make_unique<Counter>();
  const Tracked meddler;
  // Runs first in the raise of 1: the new handler waits for the raise of 10, the removed one still
  // hears 1, and the destroyed owner's is skipped.
  event.Add(&meddler, [&](int) {
    event.Add(&added, &Counter::Add);
    event.RemoveAll(&removed);
    doomed.reset();
  });
  event.Add(&removed, &Counter::Add);
  event.Add(doomed.get(), [](int) { FAIL(); });
  event.Raise(1);
  event.Raise(10);

  EXPECT_EQ(added.total, 10);
  EXPECT_EQ(removed.total, 1);
}

}  // namespace
}  // namespace pinfall
