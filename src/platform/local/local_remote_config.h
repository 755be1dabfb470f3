#pragma once

#include <optional>

#include "engine/net/http.h"
#include "platform/local/local_service.h"
#include "platform/remote_config.h"

namespace pinfall {

// Fetches one JSON object of strings with a GET. Without an address every fetch succeeds with no keys.
class LocalRemoteConfig : public RemoteConfigClient, public LocalService {
 public:
  explicit LocalRemoteConfig(std::string url) : url(std::move(url)) {}

  void SetDefaults(std::vector<RemoteValue> values) override { defaults = std::move(values); }
  void Fetch(std::chrono::seconds cacheAge, const Tracked& owner,
             std::function<void(FetchOutcome)> done) override;
  FetchInfo LastFetch() const override { return lastFetch; }
  void Activate(const Tracked& owner, Action done) override;
  std::vector<RemoteValue> ActiveValues() const override { return active.value_or(defaults); }

 private:
  Routine IFetch(std::chrono::seconds cacheAge, Handle<const Tracked> owner,
                 std::function<void(FetchOutcome)> done);
  FetchOutcome Receive(const WebReply& reply);

  std::string url;
  FetchInfo lastFetch;
  std::vector<RemoteValue> defaults;
  std::optional<std::vector<RemoteValue>> fetched;
  std::optional<std::vector<RemoteValue>> active;
};

}  // namespace pinfall
