/*
 * Starts queued actions on the thread pool from the host's update event, and records how a leaf's
 * run ended. What the work throws is caught and kept under the action's lock, so it reaches
 * whoever asks for the outcome and not the pool.
 */
#include "sdk/actions/ov_action.h"

#include "engine/routines/thread_pool.h"
#include "sdk/core/ov_game_obj.h"

namespace pinfall::sdk {

void OvAction::InitOvAction() { OvGameObj::OnUpdate->Add(Pump); }

void OvAction::Pump() {
  std::shared_ptr<OvAction> action = ActionQueue->TryDequeue().value_or(nullptr);
  if (!action) return;
  if (action->CanInvoke()) {
    ThreadPool::Run([action = std::move(action)] { action->Invoke(); });
  } else {
    ActionQueue->Enqueue(std::move(action));
  }
}

std::exception_ptr StartAction::Exception() const {
  const std::scoped_lock lock(mutex);
  return exception;
}

bool StartAction::Done() const {
  const std::scoped_lock lock(mutex);
  return isDone;
}

std::exception_ptr StartAction::Attempt(const std::function<void()>& work) {
  try {
    work();
    return nullptr;
  } catch (...) {
    return std::current_exception();
  }
}

void StartAction::SetOutcome(bool done, std::exception_ptr failure) {
  const std::scoped_lock lock(mutex);
  isDone = done;
  exception = std::move(failure);
}

void UnitAction::Invoke() {
  std::exception_ptr failure = Attempt(action);
  // Read before the move on the next line, which may leave `failure` null.
  const bool succeeded = !failure;
  SetOutcome(succeeded, std::move(failure));
}

}  // namespace pinfall::sdk
