#pragma once

#include "engine/core/per_run.h"
#include "sdk/core/exec_state.h"
#include "sdk/core/ov_event.h"
#include "sdk/core/steps.h"

namespace pinfall::sdk {

// One step of the SDK's start-up. When its routine throws, start-up goes on with the next step.
class IOvInit {
 public:
  virtual ~IOvInit() = default;
  virtual Steps Init() = 0;
};

// Starts the SDK.
class OrvaneMain {
 public:
  // Raised when the last step has ended. A handler that is added later is never called.
  static inline PerRun<OvEvent> OnInitComplete;

  // Runs the start-up steps one after another, over the next frames. Does nothing while they run, or once
  // they have succeeded.
  static void Init();

  // Any thread.
  static ExecState InitState();
  static void SetInitState(ExecState state);
  static bool InitComplete() { return InitState() == ExecState::Succeed; }

 private:
  static Steps InitIEnumerator();
};

}  // namespace pinfall::sdk
