/*
 * Runs jobs on worker threads and brings callbacks back to the main thread. Run queues a job and
 * may add a thread; a worker takes the oldest job and runs it with the mutex released. The same
 * mutex guards the list of posted callbacks, and one condition variable wakes both idle workers
 * and Settle.
 */
#include "engine/routines/thread_pool.h"

#include <condition_variable>
#include <deque>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace pinfall {
namespace {

using Clock = std::chrono::steady_clock;

// Jobs mostly wait on the network, so there are more threads than cores; they start only when needed.
constexpr std::size_t kMostThreads = 16;

struct Pool {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::function<void()>> waiting;
  std::multiset<Clock::time_point> runningSince;
  std::vector<std::function<void()>> posted;
  std::vector<std::thread> threads;
  bool stopping = false;

  ~Pool() { Stop(); }

  void Work() {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [this] { return stopping || !waiting.empty(); });
      if (stopping) return;
      auto job = std::move(waiting.front());
      waiting.pop_front();
      const auto running = runningSince.insert(Clock::now());
      lock.unlock();
      Guarded(job);
      // Frees what the job holds while the mutex is still released, since a destructor there may
      // call the pool.
      job = nullptr;
      lock.lock();
      // Erased by iterator, because two jobs may have the same start time.
      runningSince.erase(running);
      changed.notify_all();
    }
  }

  void Stop() {
    {
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    changed.notify_all();
    // The mutex must be free here, as workers need it to see the flag. A second call finds no
    // threads to join.
    for (std::thread& thread : threads) thread.join();
    threads.clear();
    waiting.clear();
    posted.clear();
  }
};
PerRun<Pool> pool;

}  // namespace

void ThreadPool::Run(std::function<void()> job) {
  const std::scoped_lock lock(pool->mutex);
  if (pool->stopping) return;
  pool->waiting.push_back(std::move(job));
  // With two jobs waiting and three running, five threads are wanted; a call adds at most one.
  const std::size_t wanted = std::min(pool->waiting.size() + pool->runningSince.size(), kMostThreads);
  if (pool->threads.size() < wanted) pool->threads.emplace_back(&Pool::Work, &*pool);
  pool->changed.notify_all();
}

void ThreadPool::PostToMainThread(std::function<void()> callback) {
  const std::scoped_lock lock(pool->mutex);
  pool->posted.push_back(std::move(callback));
}

void ThreadPool::Settle(std::chrono::milliseconds patience) {
  std::unique_lock lock(pool->mutex);
  while (true) {
    // Such a job has no start time yet, so without this test Settle could return before it began.
    const bool aboutToBegin = !pool->waiting.empty() && pool->runningSince.size() < pool->threads.size();
    if (!aboutToBegin &&
        (pool->runningSince.empty() || Clock::now() >= *pool->runningSince.rbegin() + patience)) {
      return;
    }
    // Nothing announces that patience has run out, so the wait ends by itself to look again.
    pool->changed.wait_for(lock, std::chrono::milliseconds(5));
  }
}

bool ThreadPool::IsStopping() {
  const std::scoped_lock lock(pool->mutex);
  return pool->stopping;
}

void ThreadPool::RunPosted() {
  std::vector<std::function<void()>> callbacks;
  {
    const std::scoped_lock lock(pool->mutex);
    // Callbacks run without the mutex and may post more, which wait for the next call.
    callbacks.swap(pool->posted);
  }
  for (const auto& callback : callbacks) Guarded(callback);
}

void ThreadPool::Shutdown() { pool->Stop(); }

}  // namespace pinfall
