/*
 * Lets callbacks and coroutines wait for a scene load or a web reply. Waiting goes through the
 * engine's routines, while a request's callbacks queue in a state shared by the awaiter and the
 * sending routine.
 */
#include "framework/utils/awaiters.h"

namespace pinfall {

void AsyncOperationAwaiter::OnCompleted(Action continuation) const {
  Routines::Start(AsRoutine([load = load, continuation = std::move(continuation)]() -> Routine {
    co_await Until([&load] { return load->isDone; });
    continuation();
  }));
}

void AsyncOperationAwaiter::await_suspend(std::coroutine_handle<> waiter) const {
  Until([load = load] { return load->isDone; }).await_suspend(waiter);
}

void WebRequestAwaiter::OnCompleted(Action continuation) const {
  if (IsCompleted()) return continuation();
  state->continuations.push_back(std::move(continuation));
}

// Through the routines, so that a routine that is stopped meanwhile is never resumed.
void WebRequestAwaiter::await_suspend(std::coroutine_handle<> waiter) const {
  Until([state = state] { return state->reply.has_value(); }).await_suspend(waiter);
}

AsyncOperationAwaiter GetAwaiter(std::shared_ptr<const SceneLoad> load) {
  return AsyncOperationAwaiter(std::move(load));
}

WebRequestAwaiter GetAwaiter(Task<WebReply> send) {
  WebRequestAwaiter awaiter;
  auto sending = std::make_shared<Task<WebReply>>(std::move(send));
  // The routine holds the state itself, so the caller may drop the awaiter before the reply comes.
  Routines::Start(AsRoutine([state = awaiter.state, sending]() -> Routine {
    state->reply = co_await std::move(*sending);
    // The reply is stored first, so callbacks can read it. The list is emptied before they run,
    // and one added meanwhile runs at once.
    for (const Action& continuation : std::exchange(state->continuations, {})) continuation();
  }));
  return awaiter;
}

}  // namespace pinfall
