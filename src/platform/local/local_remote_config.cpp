#include "platform/local/local_remote_config.h"

#include "engine/core/json.h"
#include "engine/routines/routine.h"

namespace pinfall {
namespace {

constexpr int kTooManyRequests = 429;
constexpr std::chrono::minutes kThrottleTime{1};

std::optional<std::vector<RemoteValue>> ReadValues(const std::string& body) {
  const std::optional<Json> json = Json::TryParse(body);
  if (!json || !json->IsObject()) return std::nullopt;
  std::vector<RemoteValue> values;
  for (const auto& [key, value] : json->AsObject()) {
    if (!value.IsString()) return std::nullopt;
    values.push_back({key, value.AsString()});
  }
  return values;
}

}  // namespace

void LocalRemoteConfig::Fetch(std::chrono::seconds cacheAge, const Tracked& owner,
                              std::function<void(FetchOutcome)> done) {
  Routines::Start(IFetch(cacheAge, owner, std::move(done)), [self = Identity()] { return self.IsAlive(); });
}

Routine LocalRemoteConfig::IFetch(std::chrono::seconds cacheAge, Handle<const Tracked> owner,
                                  std::function<void(FetchOutcome)> done) {
  FetchOutcome outcome = FetchOutcome::Completed;
  const bool isFresh =
      lastFetch.status == FetchStatus::Success && Calendar::UtcNow() - lastFetch.fetchTime < cacheAge;
  if (Fails()) {
    outcome = Receive({.error = "The service is set to fail"});
  } else if (url.empty()) {
    outcome = Receive({.body = "{}"});
  } else if (!isFresh) {
    outcome = Receive(co_await Http::Fetch({.url = url}));
  }
  if (owner) Answer(*owner, [done, outcome] { done(outcome); });
}

FetchOutcome LocalRemoteConfig::Receive(const WebReply& reply) {
  if (reply.status == kTooManyRequests) {
    lastFetch.status = FetchStatus::Throttled;
    lastFetch.throttledEndTime = Calendar::UtcNow() + kThrottleTime;
    return FetchOutcome::Completed;
  }
  lastFetch.status = FetchStatus::Failure;
  if (!reply.IsOk()) return FetchOutcome::Faulted;
  if (auto values = ReadValues(reply.body)) {
    fetched = std::move(values);
    lastFetch = {.status = FetchStatus::Success, .fetchTime = Calendar::UtcNow()};
  }
  return FetchOutcome::Completed;
}

void LocalRemoteConfig::Activate(const Tracked& owner, Action done) {
  active = fetched;
  Answer(owner, std::move(done));
}

}  // namespace pinfall
