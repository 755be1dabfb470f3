#pragma once

#include <atomic>
#include <chrono>

#include "sdk/actions/ov_action.h"
#include "sdk/data/ov_time.h"

namespace pinfall::sdk {

// Runs the action that it wraps at once, and then again and again until it is cancelled.
class EndAction : public Decorator, public IEndAction {
 public:
  EndAction(Wrapped wrapped, std::chrono::milliseconds interval)
      : Decorator(std::move(wrapped)), interval(interval) {}

  bool CanInvoke() const override {
    return invokableTime <= OvTime::CurrentTimeMillis() && Decorator::CanInvoke();
  }
  void Cancel() override {
    cancel = true;
    OvAction::Cancel();
  }

 protected:
  void ScheduleNextRun() {
    invokableTime = OvTime::CurrentTimeMillis() + interval.count();
    Schedule();
  }

  std::atomic<bool> cancel = false;

 private:
  const std::chrono::milliseconds interval;
  std::atomic<std::int64_t> invokableTime = OvTime::CurrentTimeMillis();
};

// The interval counts from the end of a run.
class RepeatAction : public EndAction {
 public:
  using EndAction::EndAction;

  void Invoke() override {
    if (cancel) return;
    EndAction::Invoke();
    ScheduleNextRun();
  }
};

// The interval counts from the start of a run, so a long run may overlap with the next.
class ScheduleAction : public EndAction {
 public:
  using EndAction::EndAction;

  void Invoke() override {
    if (cancel) return;
    ScheduleNextRun();
    EndAction::Invoke();
  }
};

}  // namespace pinfall::sdk
