#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace pinfall {

namespace detail {

template <class T>
struct TaskResult {
  std::optional<T> result;

  void return_value(T value) { result = std::move(value); }
  T Take() { return std::move(*result); }
};

template <>
struct TaskResult<void> {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

// A coroutine that answers with a `T`. It does nothing until it is started or awaited; awaited, it runs at
// once, and its end resumes the caller in the same frame, with its result or its exception.
//
// Its parameters outlive the call that made it: take them by value.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::TaskResult<T> {
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
        return ended.promise().caller;
      }
    };

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Task() = default;
  Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Task& operator=(Task other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Task() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return frame.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    frame.promise().caller = caller;
    return frame;
  }
  T await_resume() {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    return frame.promise().Take();
  }

 private:
  explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

// Steps spread over frames.
using Routine = Task<>;

}  // namespace pinfall
