#pragma once

#include <functional>
#include <memory>

#include "engine/routines/task.h"

namespace pinfall {

// The places in a frame at which routines resume.
enum class RoutinePhase { AfterPhysicsStep, AfterUpdate, EndOfFrame };

// What a routine awaits. Made by the functions below.
struct [[nodiscard]] Wait {
  RoutinePhase phase = RoutinePhase::AfterUpdate;
  // Empty when reaching the phase is enough.
  std::function<bool()> isOver;
  bool mayEndAtOnce = false;

  bool await_ready() const { return mayEndAtOnce && isOver(); }
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const {}
};

Wait NextFrame();
// The end of this frame, or of the next one when that is where the routine already stands.
Wait EndOfFrame();
Wait NextPhysicsStep();
// At least until the next frame.
Wait Seconds(float gameSeconds);
Wait RealSeconds(float realSeconds);
// No wait at all when the condition already holds; after that it is tested once a frame.
Wait Until(std::function<bool()> condition);
// The same, giving up after that much real time.
Wait Until(std::function<bool()> condition, float timeoutRealSeconds);

namespace detail {
struct RunningRoutine;
}

// Refers to a started routine. An empty handle, or one whose routine has ended, is harmless.
class RoutineHandle {
 public:
  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  friend class Routines;
  std::weak_ptr<detail::RunningRoutine> routine;
};

// Runs routines. Game code starts them with `Component::StartRoutine`. Main thread only.
class Routines {
 public:
  // Runs the routine up to its first wait. It is dropped as soon as `mayRun` answers false; without that
  // test it belongs to the run itself.
  static RoutineHandle Start(Routine routine, std::function<bool()> mayRun = {});

  // For the frame loop.
  static void Resume(RoutinePhase phase);
  static void DropStopped();
  static void StopAll();
};

// Makes a routine of a coroutine lambda, keeping its captures alive for as long as it runs.
Routine AsRoutine(std::function<Routine()> body);

}  // namespace pinfall
