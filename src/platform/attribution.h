#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/record.h"

namespace pinfall {

// Where this install came from.
struct AdjustAttribution {
  std::string adid;
  std::string network;
  std::string adgroup;
  std::string campaign;
  std::string creative;
  std::string clickLabel;
  std::string trackerName;
  std::string trackerToken;
  std::string costType;
  std::optional<double> costAmount;
  std::string costCurrency;

  PINFALL_FIELDS(adid, network, adgroup, campaign, creative, clickLabel, trackerName, trackerToken, costType,
                 costAmount, costCurrency)
};

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Info, Suppress };

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  bool allowSuppressLogLevel = false;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  bool sendInBackground = false;
  std::string callbackObjectName;
  // Called on the main thread, on a later frame, for as long as the run lasts. May be given no record.
  std::function<void(const std::optional<AdjustAttribution>&)> onAttributionChanged;
};

struct AttributionEvent {
  std::string token;
  std::vector<std::pair<std::string, std::string>> callbackParameters;
  // For a purchase only.
  std::optional<double> revenue;
  std::string currency;
  std::string productId;
  std::string transactionId;
};

struct AdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string unit;
  std::string placement;
};

// The client of the attribution service. Main thread only.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Start(AttributionConfig config) = 0;
  // The service's own id of this device; empty until it has started.
  virtual std::string DeviceId() const = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace pinfall
