#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace pinfall {

enum class DirectAdFormat { Interstitial, AppOpen };

// What one impression earned.
struct AdValue {
  // In millionths of the currency's unit.
  std::int64_t micros = 0;
  std::string currencyCode;
};

// One loaded full-screen ad, good for one show. Dropping the last reference destroys it.
class DirectAd {
 public:
  virtual ~DirectAd() = default;

  virtual bool CanShowAd() const = 0;
  // Ends, on a later frame, with `onClosed` or `onFailedToOpen`.
  virtual void Show() = 0;
  virtual std::string ResponseInfo() const = 0;

  Event<AdValue> onPaid;
  Event<> onImpressionRecorded;
  Event<> onClicked;
  Event<> onOpened;
  Event<> onClosed;
  // Raised with the error.
  Event<std::string> onFailedToOpen;
};

// The ad network that the game talks to without mediation. Answers arrive on a later frame, unless their
// owner is gone by then.
class DirectAds {
 public:
  // Either an ad or an error.
  using LoadCallback = std::function<void(std::shared_ptr<DirectAd> ad, std::string error)>;

  virtual ~DirectAds() = default;

  // Must come before `Initialize`: the game's handlers take no locks.
  virtual void RaiseAdEventsOnMainThread() = 0;
  virtual void Initialize(const Tracked& owner, std::function<void(std::string status)> done) = 0;
  virtual void Load(DirectAdFormat format, const std::string& adUnitId, const Tracked& owner,
                    LoadCallback done) = 0;
};

}  // namespace pinfall
