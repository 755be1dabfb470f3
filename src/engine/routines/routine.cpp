/*
 * Runs coroutines whose steps are spread over frames. Starting one executes it up to its first
 * wait, which writes the suspended coroutine, its condition and the current frame and pass into
 * the entry of the routine that is executing. Resuming a phase opens a new pass and continues the
 * entries that are due; those that have ended stay listed until they are dropped.
 */
#include "engine/routines/routine.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace pinfall {

struct detail::RunningRoutine {
  Routine root;
  std::function<bool()> mayRun;
  bool stopped = false;

  // The innermost coroutine and what it waits for. No waiter while the routine is executing.
  std::coroutine_handle<> waiter;
  Wait wait;
  std::uint64_t waitFrame = 0;
  std::uint64_t waitPass = 0;

  bool IsRunning() const { return !stopped && (!mayRun || mayRun()); }
};

namespace {

using detail::RunningRoutine;

// Sixty sums of 1/60 must count as a second.
constexpr double kClockSlack = 1e-5;

struct Runner {
  std::vector<std::shared_ptr<RunningRoutine>> routines;
  RunningRoutine* executing = nullptr;
  std::uint64_t pass = 0;
};
PerRun<Runner> runner;

void Execute(RunningRoutine& routine) {
  // A routine may start another while it executes. Without putting the outer one back afterwards,
  // its next wait would be written into the wrong entry.
  RunningRoutine* outer = std::exchange(runner->executing, &routine);
  std::exchange(routine.waiter, {}).resume();
  runner->executing = outer;
  // An unfinished root has stopped at a wait. A finished one is asked for its result, which
  // rethrows the exception that ended it, if there was one.
  if (!routine.root.await_ready()) return;
  routine.stopped = true;
  Guarded([&] { routine.root.await_resume(); });
}

bool IsDue(RunningRoutine& routine, RoutinePhase phase) {
  // A wait can't end in the pass in which it began, or a loop around NextFrame could run on within
  // one pass.
  if (routine.wait.phase != phase || routine.waitPass == runner->pass || !routine.IsRunning()) return false;
  // A wait begun in the physics phase of frame 7 meets a new pass in the same frame's AfterUpdate,
  // so the frame is compared too and it holds until a later one.
  if (phase == RoutinePhase::AfterUpdate && routine.waitFrame == Time::Frame()) return false;
  try {
    return !routine.wait.isOver || routine.wait.isOver();
  } catch (...) {
    Log::ReportException();
    routine.stopped = true;
    return false;
  }
}

std::function<bool()> Deadline(double (*clock)(), float seconds) {
  // The end is fixed when the wait is made: at clock 10, two seconds end at 11.99999.
  return [clock, end = clock() + seconds - kClockSlack] { return clock() >= end; };
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) {
  RunningRoutine* routine = runner->executing;
  if (!routine) throw std::logic_error("Only a started routine can wait");
  routine->waiter = waiter;
  routine->wait = *this;
  routine->waitFrame = Time::Frame();
  routine->waitPass = runner->pass;
}

Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {.phase = RoutinePhase::EndOfFrame}; }
Wait NextPhysicsStep() { return {.phase = RoutinePhase::AfterPhysicsStep}; }
Wait Seconds(float gameSeconds) { return {.isOver = Deadline(Time::Now, gameSeconds)}; }
Wait RealSeconds(float realSeconds) { return {.isOver = Deadline(Time::RealNow, realSeconds)}; }
Wait Until(std::function<bool()> condition) { return {.isOver = std::move(condition), .mayEndAtOnce = true}; }

Wait Until(std::function<bool()> condition, float timeoutRealSeconds) {
  return Until([condition = std::move(condition), isLate = Deadline(Time::RealNow, timeoutRealSeconds)] {
    return condition() || isLate();
  });
}

bool RoutineHandle::IsRunning() const {
  const auto running = routine.lock();
  return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto running = routine.lock()) running->stopped = true;
}

RoutineHandle Routines::Start(Routine routine, std::function<bool()> mayRun) {
  const auto running =
      std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), std::move(mayRun)});
  // This returns the root's own coroutine without running it. With a caller that does nothing, the
  // routine's end simply returns to Execute.
  running->waiter = running->root.await_suspend(std::noop_coroutine());
  running->waitPass = runner->pass;
  runner->routines.push_back(running);
  Execute(*running);
  RoutineHandle handle;
  handle.routine = running;
  return handle;
}

void Routines::Resume(RoutinePhase phase) {
  ++runner->pass;
  // By index: a routine may start others.
  for (std::size_t i = 0; i < runner->routines.size(); ++i) {
    // Refers to the routine itself, not to its slot, so it stays good when the list grows.
    RunningRoutine& routine = *runner->routines[i];
    if (IsDue(routine, phase)) Execute(routine);
  }
}

void Routines::DropStopped() {
  // Freed only once the list is in order again, since that runs the destructors of the routines' locals.
  std::vector<std::shared_ptr<RunningRoutine>> dropped;
  std::erase_if(runner->routines, [&](const auto& routine) {
    if (routine->IsRunning()) return false;
    dropped.push_back(routine);
    return true;
  });
}

// The list is already empty when the routines' locals are destroyed.
void Routines::StopAll() { std::exchange(runner->routines, {}).clear(); }

Routine AsRoutine(std::function<Routine()> body) { co_await body(); }

}  // namespace pinfall
