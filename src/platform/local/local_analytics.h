#pragma once

#include "platform/analytics.h"
#include "platform/local/local_service.h"

namespace pinfall {

// Writes to the analytics file as "firebase". While it is set to fail, its dependencies are unavailable and
// its tokens empty.
class LocalAnalytics : public AnalyticsBackend, public LocalService {
 public:
  // What it was last told.
  std::string userId;
  bool isCollecting = true;
  bool reportsExceptionsAsFatal = false;

  void CheckAndFixDependencies(const Tracked& owner, std::function<void(DependencyStatus)> done) override;
  void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
  void ReportUncaughtExceptionsAsFatal(bool fatal) override { reportsExceptionsAsFatal = fatal; }
  void SetUserId(const std::string& id) override { userId = id; }
  // Written as the event "user_property".
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

  void RequestInstallationToken(const Tracked& owner, std::function<void(std::string)> done) override;
  void RequestPushToken(const Tracked& owner, std::function<void(std::string)> done) override;
};

// Writes to the analytics file as "engine".
class LocalEngineAnalytics : public EngineAnalytics {
 public:
  void CustomEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
};

}  // namespace pinfall
