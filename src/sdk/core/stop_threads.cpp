/*
 * Hands work to the thread pool and counts what is unfinished, so that quitting can wait for it.
 * Work that has ended lowers the count and wakes the waiter, which looks for zero under the same
 * mutex.
 */
#include "sdk/core/stop_threads.h"

#include <condition_variable>

#include "engine/core/per_run.h"
#include "engine/routines/thread_pool.h"
#include "sdk/core/ov_sdk_exception.h"

namespace pinfall::sdk {
namespace {

constexpr std::chrono::seconds kPatienceAtQuit{2};

struct Work {
  std::mutex mutex;
  std::condition_variable ended;
  int unfinished = 0;

  void Count(int change) {
    const std::scoped_lock lock(mutex);
    unfinished += change;
    ended.notify_all();
  }
};
PerRun<Work> underWay;

}  // namespace

void StopThreads::Start(std::function<void()> work) {
  // Raised before the pool gets the work, or a wait begun at once could see zero too early.
  underWay->Count(+1);
  ThreadPool::Run([work = std::move(work)] {
    Swallowed(work);
    underWay->Count(-1);
  });
}

void StopThreads::AwaitAtQuit() {
  std::unique_lock lock(underWay->mutex);
  underWay->ended.wait_for(lock, kPatienceAtQuit, [] { return underWay->unfinished == 0; });
}

}  // namespace pinfall::sdk
