#include "sdk/core/orvane_main.h"

#include "sdk/core/orvane_log.h"
#include "sdk/core/ov_generics.h"
#include "sdk/core/sequence.h"

namespace pinfall::sdk {
namespace {

PerRun<std::atomic<ExecState>> initState;

}  // namespace

ExecState OrvaneMain::InitState() { return *initState; }
void OrvaneMain::SetInitState(ExecState state) { *initState = state; }

void OrvaneMain::Init() {
  if (!ExecStates::CanStart(InitState())) return;
  OvGameObj::Instance().StartSteps(std::make_shared<SequenceWrap>(
      InitIEnumerator(), [](const std::exception_ptr&) { SetInitState(ExecState::Failed); }));
}

Steps OrvaneMain::InitIEnumerator() {
  SetInitState(ExecState::Processing);
  for (const auto& step : OvGenerics::GetInstances<IOvInit>()) co_yield step->Init();
  SetInitState(ExecState::Succeed);
  ORVANE_LOG(CoreLogger, Info("Start-up is complete"));
  // A faulty handler must not turn a start-up that succeeded into one that the game waits for for ever.
  Guarded([] { OnInitComplete->Raise(); });
}

}  // namespace pinfall::sdk
