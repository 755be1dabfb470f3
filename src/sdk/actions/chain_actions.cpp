/*
 * Decorators that decide when and on which thread a wrapped action runs. The CanInvoke overrides
 * add a condition to the wrapped action's own, while MainThreadAction runs at once or puts itself
 * in the main thread's queue.
 */
#include "sdk/actions/chain_actions.h"

#include "engine/routines/thread_pool.h"
#include "sdk/actions/ov_thread_service.h"
#include "sdk/core/orvane_main.h"
#include "sdk/core/ov_sdk_exception.h"

namespace pinfall::sdk {

void ChainAction::Cancel() {
  BaseAction->Cancel();
  OvAction::Cancel();
}

void ChainAction::BlockUntil(const std::function<bool()>& condition) {
  // Unless the condition already holds, another thread must make it true.
  while (!condition()) {
    if (ThreadPool::IsStopping()) throw OvSdkException("The game ended before the action could run");
    std::this_thread::yield();
  }
}

bool DelayAction::CanInvoke() const {
  return createTime + delayTime.count() <= OvTime::CurrentTimeMillis() && ChainAction::CanInvoke();
}

bool WaitInit::CanInvoke() const { return OrvaneMain::InitComplete() && ChainAction::CanInvoke(); }

void MainThreadAction::Invoke() {
  if (OvThreadService::MainThreadId() == std::this_thread::get_id()) {
    ChainAction::Invoke();
  } else {
    // The queue is given a shared pointer, so the action must already be owned by one.
    OvThreadService::MainThreadActions->Enqueue(shared_from_this());
  }
}

void MainThreadAction::Cancel() {
  ChainAction::Cancel();
  // Locking the weak pointer gives null where shared_from_this would throw for an action without a
  // shared owner.
  OvThreadService::MainThreadActions->Remove(weak_from_this().lock());
}

bool MainThreadAction::InvokeAndWait() {
  // Checked before Invoke, so that nothing is queued when the answer is false.
  if (!OvThreadService::MainThreadId()) return false;
  Invoke();
  BlockUntil([this] { return Done() || Exception(); });
  if (Exception()) std::rethrow_exception(Exception());
  return true;
}

}  // namespace pinfall::sdk
