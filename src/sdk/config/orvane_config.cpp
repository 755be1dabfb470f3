/*
 * Downloads the configuration in a scheduled action and serves it as typed objects, which are
 * built from the stored values and cached by type. A reply replaces the stored values and drops
 * everything derived from them, so the next call builds anew. Only then does the state turn to
 * success and the event go out.
 */
#include "sdk/config/orvane_config.h"

#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "sdk/actions/chain_actions.h"
#include "sdk/config/config_request.h"
#include "sdk/config/ov_config_repo.h"
#include "sdk/containers/ov_concurrent_dict.h"
#include "sdk/core/orvane_log.h"

namespace pinfall::sdk {
namespace {

struct State {
  OvConcurrentDict<std::type_index, std::shared_ptr<const OrvaneConfig>> Cache;
  // Guards storing a reply against building the AB text. Never held during a request.
  std::mutex Locker;
  NullableText abTestString;
  std::atomic<ExecState> updateFromNet = ExecState::NotStarted;
};
PerRun<State> state;

// Gives null as empty text, true as "True" and 1.5 as "1.5" in any device language. Whole numbers
// such as 2 take the last line.
std::string AsAbText(const Json& value) {
  if (value.IsNull()) return {};
  if (value.IsString()) return value.AsString();
  if (value.IsBool()) return value.AsBool() ? "True" : "False";
  if (value.IsNumber() && !value.IsInt()) return Culture::Invariant().Format(value.AsDouble());
  return value.Dump();
}

// The cache is cleared after the save. In the other order, a thread could build an instance from
// the old values in between, and it would stay cached.
void Store(ConfigResponse reply) {
  const std::scoped_lock lock(state->Locker);
  state->abTestString.reset();
  OvConfigRepo::Save(std::move(reply));
  state->Cache.Clear();
}

}  // namespace

Steps OrvaneConfig::OvConfigInit::Init() {
  const auto download = std::make_shared<UnitAction>(UpdateFromWeb);
  download->Schedule();
  while (!download->Done()) co_yield {};
}

void OrvaneConfig::OvConfigInit::UpdateFromWeb() {
  try {
    const ConfigRequest request;
    SetUpdateFromNet(ExecState::Processing);
    Store(request.Connect());
  } catch (const std::exception& failure) {
    ORVANE_LOG(CoreLogger, Warning(failure));
    SetUpdateFromNet(ExecState::Failed);
    return;
  }
  // Set before the event, so that its handlers find the new state.
  SetUpdateFromNet(ExecState::Succeed);
  std::make_shared<MainThreadAction>([] { OnUpdateFromNet->Raise(); })->Invoke();
}

OrvaneConfig::Shared OrvaneConfig::Cached(std::type_index type, Shared (*build)(const Json& configs)) {
  // Runs under the lock of this type, so threads that ask at the same time share one instance.
  return state->Cache.Compute(type, [build](const std::optional<Shared>& cached) {
    if (cached) return *cached;
    try {
      return build(JsonUtil::ToValue(OvConfigRepo::Configs()));
    } catch (const JsonError& error) {
      // The defaults are cached like any result, so this is not logged again at each call.
      Log::Error("[OrvaneConfig] A value does not fit its field, so the defaults are used: {}", error.what());
      return build(Json::Object());
    }
  });
}

NullableText OrvaneConfig::RunningAbTesting() { return OvConfigRepo::RunningAbTesting(); }

std::string OrvaneConfig::AbTestingString() {
  const std::scoped_lock lock(state->Locker);
  // An empty text counts as built too, which is why this tests the optional and not the text.
  if (!state->abTestString) {
    std::string text;
    for (const auto& [key, value] : OvConfigRepo::TestingConfigs()) text += key + ":" + AsAbText(value) + "_";
    // Removes the last separator: "a:1_b:2_" becomes "a:1_b:2".
    if (!text.empty()) text.pop_back();
    state->abTestString = text;
  }
  return *state->abTestString;
}

ExecState OrvaneConfig::UpdateFromNet() { return state->updateFromNet; }
void OrvaneConfig::SetUpdateFromNet(ExecState value) { state->updateFromNet = value; }

}  // namespace pinfall::sdk
