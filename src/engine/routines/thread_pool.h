#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/routines/routine.h"

namespace pinfall {

// Threads for work that would stall a frame. Such work must not touch scene objects, handles or events.
class ThreadPool {
 public:
  // Any thread. An exception from the job is logged and counted.
  static void Run(std::function<void()> job);
  // Any thread. The callback runs on the main thread as the next frame begins.
  static void PostToMainThread(std::function<void()> callback);

  // Waits for the jobs, for each at most that long after it began. Lets a stepped run repeat exactly.
  static void Settle(std::chrono::milliseconds patience);

  // True once the run is ending. A job that waits for a frame must give up then: none will come.
  static bool IsStopping();

  // For the frame loop.
  static void RunPosted();
  // Drops the jobs that have not begun and joins the threads.
  static void Shutdown();
};

// Runs `work` on the pool and resumes on the main thread, on a later frame, with its result or exception.
// The work goes on when the awaiting routine is stopped, so it must own whatever it uses.
template <class Work, class Result = std::invoke_result_t<Work>>
Task<Result> InBackground(Work work) {
  struct Outcome : detail::TaskResult<Result> {
    std::exception_ptr failure;
    bool delivered = false;
  };
  const auto outcome = std::make_shared<Outcome>();
  ThreadPool::Run([outcome, work = std::move(work)]() mutable {
    try {
      if constexpr (std::is_void_v<Result>) {
        work();
      } else {
        outcome->return_value(work());
      }
    } catch (...) {
      outcome->failure = std::current_exception();
    }
    ThreadPool::PostToMainThread([outcome = std::move(outcome)] { outcome->delivered = true; });
  });
  co_await Until([&outcome] { return outcome->delivered; });
  if (outcome->failure) std::rethrow_exception(outcome->failure);
  co_return outcome->Take();
}

}  // namespace pinfall
