/*
 * Runs the game frame by frame between the setup of a run and its teardown. `Step` moves the clock
 * first, lets physics use up the new game time in fixed steps, then updates, draws if it was given
 * something to draw with, and finishes the frame. Changes of pause and focus are passed on only
 * when the value really changes.
 */
#include "engine/engine.h"

#include <random>

#include "engine/audio/audio_device.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/routines/thread_pool.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"

namespace pinfall {

Engine::Engine(const EngineOptions& options) : dataFolderLock(options.application.dataFolder) {
  ResetPerRunState();
  Application::Describe(options.application);
  Random::SeedRun(options.seed ? *options.seed : std::random_device()());
  // Any given seed counts, even 0; `NewUuid`, for one, then draws from the game's generator.
  Random::SetRepeatable(options.seed.has_value());
  if (options.now) Calendar::SetNow(*options.now);
}

Engine::~Engine() {
  Lifecycle::NotifyQuit();
  Preferences::Save();
  Http::AbortAll();
  ThreadPool::Shutdown();
  Routines::StopAll();
  Scenes::UnloadAll();
  // A second pass, for routines started while the scenes were unloading.
  Routines::StopAll();
  Lifecycle::FinishFrame();
  Preferences::Save();
  ResetPerRunState();
}

void Engine::Step(double seconds, const std::function<void()>& draw) {
  if (paused) {
    Time::Skip(seconds);
    return;
  }
  Time::BeginFrame(seconds);
  ThreadPool::RunPosted();
  Scenes::ApplyLoads();
  Lifecycle::StartNew();

  Input::BeginFrame();
  Guarded(Ui::DispatchInput);
  StepPhysics();
  Lifecycle::Update();
  Routines::Resume(RoutinePhase::AfterUpdate);
  Tweens::Advance();
  Lifecycle::LateUpdate();
  if (draw) {
    // The debt left is less than one step, so it serves as a fraction: 0.01 s left over gives 0.5.
    Physics::Interpolate(static_cast<float>(physicsDebt / Time::kFixedStep));
    Guarded(draw);
  }
  Routines::Resume(RoutinePhase::EndOfFrame);
  Lifecycle::FinishFrame();
}

void Engine::StepPhysics() {
  // A frame may run no step or several, and the rest carries over: from no debt, a delta of 0.05
  // runs two steps and leaves 0.01.
  for (physicsDebt += Time::Delta(); physicsDebt >= Time::kFixedStep; physicsDebt -= Time::kFixedStep) {
    Lifecycle::FixedUpdate();
    Guarded(Physics::Step);
    Routines::Resume(RoutinePhase::AfterPhysicsStep);
  }
}

void Engine::SetPaused(bool value) {
  // The member changes before anyone is told, so whoever asks during the notice reads the new
  // value.
  if (std::exchange(paused, value) == value) return;
  if (AudioDevice* device = AudioDevice::Current()) device->SetSuspended(paused);
  Lifecycle::NotifyPause(paused);
  if (paused) Preferences::Save();
}

void Engine::SetFocused(bool value) {
  if (std::exchange(focused, value) != value) Lifecycle::NotifyFocus(focused);
}

}  // namespace pinfall
