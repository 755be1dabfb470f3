/*
 * Remembers which thread is the main one and runs queued actions there.
 */
#include "sdk/actions/ov_thread_service.h"

namespace pinfall::sdk {
namespace {

PerRun<std::atomic<std::thread::id>> mainThreadId;

}  // namespace

void OvThreadService::Init() {
  *mainThreadId = std::this_thread::get_id();
  OvGameObj::OnUpdate->Add([] {
    // `CanInvoke` isn't asked here, so an action that isn't due yet runs all the same.
    if (const auto action = MainThreadActions->TryDequeue()) (*action)->Invoke();
  });
}

std::optional<std::thread::id> OvThreadService::MainThreadId() {
  const std::thread::id id = *mainThreadId;
  return id == std::thread::id() ? std::nullopt : std::optional(id);
}

void OvThreadService::OnPreContinue() { *mainThreadId = std::this_thread::get_id(); }

}  // namespace pinfall::sdk
