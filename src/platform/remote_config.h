#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/calendar.h"
#include "engine/core/event.h"

namespace pinfall {

struct RemoteValue {
  std::string key;
  // As it was typed into the service, unchecked.
  std::string text;
};

// How the call to `Fetch` ended. A completed one may still have brought nothing: see `LastFetch`.
enum class FetchOutcome { Completed, Canceled, Faulted };
enum class FetchStatus { Pending, Success, Throttled, Failure };

struct FetchInfo {
  FetchStatus status = FetchStatus::Pending;
  UtcTime fetchTime;
  UtcTime throttledEndTime;
};

// The client of the remote configuration service. Main thread only; answers arrive on a later frame, unless
// their owner is gone by then.
class RemoteConfigClient {
 public:
  virtual ~RemoteConfigClient() = default;

  // The values in force until fetched ones are activated.
  virtual void SetDefaults(std::vector<RemoteValue> defaults) = 0;
  // The server is asked unless the last fetch is younger than `cacheAge`.
  virtual void Fetch(std::chrono::seconds cacheAge, const Tracked& owner,
                     std::function<void(FetchOutcome)> done) = 0;
  virtual FetchInfo LastFetch() const = 0;
  // Puts the fetched values in force.
  virtual void Activate(const Tracked& owner, Action done) = 0;
  virtual std::vector<RemoteValue> ActiveValues() const = 0;
};

}  // namespace pinfall
