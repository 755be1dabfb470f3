#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/record.h"

namespace pinfall {

// The backends that an event goes to. `APPSFLYER` and `FACEBOOK` select none.
enum class ANALYTIC_MODULE {
  NONE = 0,
  FIREBASE = 1,
  APPSFLYER = 2,
  ENGINE = 4,
  FACEBOOK = 8,
  ADJUST = 16,
  ALL = 31,
};

constexpr ANALYTIC_MODULE operator|(ANALYTIC_MODULE a, ANALYTIC_MODULE b) {
  return static_cast<ANALYTIC_MODULE>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Includes(ANALYTIC_MODULE mask, ANALYTIC_MODULE backend) { return (mask | backend) == mask; }

// The types are kept apart because backends treat them differently. The first stands for no value.
using EventValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

// In the current culture; a flag is "True" or "False", and no value is empty.
std::string ToText(const EventValue& value);

struct EventParameter {
  std::string name;
  EventValue value;

  bool operator==(const EventParameter&) const = default;
};
// In order: `{{"level", 3}, {"mode", "hard"}}`.
using EventData = std::vector<EventParameter>;

// One paid ad impression. Revenue is in US dollars.
struct ImpressionData {
  std::string countryCode;
  std::string adNetwork;
  std::string adUnit;
  std::string placement;
  std::optional<double> revenue;
  std::string adFormat;
  std::string adPlatform;
};

// What the analytics need to know of a completed purchase.
struct PurchasedProduct {
  std::string storeSpecificId;
  std::string transactionId;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
};

// The names of the events that must not be sent again.
struct EventNameCacher {
  std::vector<std::string> eventNames;
  PINFALL_FIELDS(eventNames)

  // Does not look for duplicates.
  void CacheEvent(std::string eventName) { eventNames.push_back(std::move(eventName)); }
};

}  // namespace pinfall
