#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace pinfall {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

enum class DependencyStatus { Available, UnavailableOther };

// The client of the analytics vendor, with its crash reports and push messages. Main thread only; answers
// arrive on a later frame, unless their owner is gone by then.
class AnalyticsBackend {
 public:
  virtual ~AnalyticsBackend() = default;

  virtual void CheckAndFixDependencies(const Tracked& owner, std::function<void(DependencyStatus)> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void ReportUncaughtExceptionsAsFatal(bool fatal) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;

  // An empty token means that the request failed.
  virtual void RequestInstallationToken(const Tracked& owner, std::function<void(std::string)> done) = 0;
  virtual void RequestPushToken(const Tracked& owner, std::function<void(std::string)> done) = 0;
  Event<std::string> onPushToken;
  // Raised with the sender.
  Event<std::string> onPushMessage;
};

// A second, plainer analytics service: custom events only.
class EngineAnalytics {
 public:
  virtual ~EngineAnalytics() = default;
  virtual void CustomEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace pinfall
