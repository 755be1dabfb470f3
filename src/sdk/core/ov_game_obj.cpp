/*
 * Finds or builds the host object and turns the engine's callbacks into SDK events. Pause, loss of
 * focus and quit all lead to one stop, which the next resume or focus ends; `gameStop` pairs the
 * two.
 */
#include "sdk/core/ov_game_obj.h"

#include "engine/scene/scenes.h"
#include "sdk/core/ov_generics.h"
#include "sdk/core/ov_sdk_exception.h"
#include "sdk/core/stop_threads.h"

namespace pinfall::sdk {
namespace {

constexpr const char* kHostName = "Orvane";

Routine StepEachFrame(Steps steps) {
  while (steps->MoveNext()) co_await NextFrame();
}

}  // namespace

OvGameObj& OvGameObj::Instance() {
  if (instance) return *instance;
  SceneObject* host = Scenes::FindObject(kHostName);
  if (!host) host = &SceneObject::Create(kHostName);
  instance = host->GetOrAdd<OvGameObj>();
  instance->SetEnabled(true);
  Scenes::MakePersistent(*host);
  return *instance;
}

void OvGameObj::StartSteps(Steps steps) { StartRoutine(StepEachFrame(std::move(steps))); }

// Late, so that the background work which the handlers start does not race with the rest of the frame, and a
// stepped run repeats exactly.
void OvGameObj::LateUpdate() {
  Swallowed([] { OnUpdate->Raise(); });
}

void OvGameObj::OnApplicationPause(bool paused) { paused ? CheckGameStop() : CheckGameContinue(); }
void OvGameObj::OnApplicationFocus(bool focused) { focused ? CheckGameContinue() : CheckGameStop(); }

void OvGameObj::OnApplicationQuit() {
  CheckGameStop();
  StopThreads::AwaitAtQuit();
}

void OvGameObj::CheckGameStop() {
  // Losing focus, then pausing, then quitting makes one stop: the first call sets the flag and the
  // others find it set.
  if (std::exchange(gameStop, true)) return;
  Swallowed([] { OnGameStop->Raise(); });
  // Looked up once and kept, so a class registered after the first stop is not called.
  if (!TerminalServices) TerminalServices = OvGenerics::GetInstances<ITerminalService>();
  // Guarded one by one, so a service that throws does not keep the rest from their call.
  for (const auto& service : *TerminalServices) Swallowed([&] { service->OnPostStop(); });
}

void OvGameObj::CheckGameContinue() {
  // Without an earlier stop there is nothing to continue.
  if (!std::exchange(gameStop, false)) return;
  if (!PioneerServices) PioneerServices = OvGenerics::GetInstances<IPioneerService>();
  for (const auto& service : *PioneerServices) Swallowed([&] { service->OnPreContinue(); });
  Swallowed([] { OnGameContinue->Raise(); });
}

}  // namespace pinfall::sdk
