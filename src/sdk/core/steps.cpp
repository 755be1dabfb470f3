/*
 * Wraps a coroutine frame as a shared `IEnumerator`, whose every step resumes it up to its next
 * `co_yield`.
 */
#include "sdk/core/steps.h"

namespace pinfall::sdk {

class Steps::promise_type::Coroutine : public IEnumerator {
 public:
  explicit Coroutine(promise_type& promise) : frame(Frame::from_promise(promise)) {}
  Coroutine(const Coroutine&) = delete;
  // The frame stays suspended at its end, so it must be destroyed here.
  ~Coroutine() override { frame.destroy(); }

  bool MoveNext() override {
    if (!frame.done()) frame.resume();
    // Cleared as it is thrown, so later calls just answer false.
    if (const auto failure = std::exchange(frame.promise().failure, nullptr)) std::rethrow_exception(failure);
    return !frame.done();
  }
  const Yielded& Current() const override { return frame.promise().current; }

 private:
  using Frame = std::coroutine_handle<promise_type>;
  Frame frame;
};

Steps Steps::promise_type::get_return_object() { return std::make_shared<Coroutine>(*this); }

}  // namespace pinfall::sdk
