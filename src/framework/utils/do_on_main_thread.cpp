/*
 * Any thread pushes into one locked queue, and the component's update pops and runs the tasks
 * until none is left.
 */
#include "framework/utils/do_on_main_thread.h"

#include <mutex>
#include <queue>

namespace pinfall {
namespace {

struct Tasks {
  std::mutex mutex;
  std::queue<Action> queue;
};
PerRun<Tasks> tasks;

// Lets go of the lock before the task runs, so a task can queue another without a deadlock.
Action TakeTask() {
  const std::scoped_lock lock(tasks->mutex);
  if (tasks->queue.empty()) return {};
  Action task = std::move(tasks->queue.front());
  tasks->queue.pop();
  return task;
}

}  // namespace

void DoOnMainThread::QueueOnMainThread(Action task) {
  const std::scoped_lock lock(tasks->mutex);
  if (task) tasks->queue.push(std::move(task));
}

void DoOnMainThread::Update() {
  while (const Action task = TakeTask()) task();
}

}  // namespace pinfall
