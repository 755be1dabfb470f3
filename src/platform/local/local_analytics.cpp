/*
 * Imitates the analytics services by writing events to the local file and giving made-up answers
 * to requests. Both backends turn their parameters into JSON in the same way. A user property
 * takes the path of an event, so switching collection off silences both.
 */
#include "platform/local/local_analytics.h"

#include "platform/local/analytics_file.h"

namespace pinfall {
namespace {

Json::Object AsParams(const std::vector<AnalyticsParameter>& parameters) {
  Json::Object params;
  for (const auto& [name, value] : parameters)
    params.push_back({name, std::visit([](const auto& held) { return Json(held); }, value)});
  return params;
}

}  // namespace

void LocalAnalytics::CheckAndFixDependencies(const Tracked& owner,
                                             std::function<void(DependencyStatus)> done) {
  // The outcome is settled at the call, not when the answer goes out.
  const auto status = Fails() ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
  Answer(owner, [done, status] { done(status); });
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  LogEvent("user_property", {{name, value}});
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  if (isCollecting) AnalyticsFile::Append("firebase", name, AsParams(parameters));
}

void LocalAnalytics::RequestInstallationToken(const Tracked& owner, std::function<void(std::string)> done) {
  Answer(owner, [done, token = Fails() ? "" : "local-installation-token"] { done(token); });
}

void LocalAnalytics::RequestPushToken(const Tracked& owner, std::function<void(std::string)> done) {
  const std::string token = Fails() ? "" : "local-push-token";
  Answer(owner, [done, token] { done(token); });
  // A failed request hands its caller an empty token but raises no event.
  if (!token.empty()) Answer([this, token] { onPushToken.Raise(token); });
}

// Has no collection switch of its own: `isCollecting` does not hold these events back.
void LocalEngineAnalytics::CustomEvent(const std::string& name,
                                       const std::vector<AnalyticsParameter>& parameters) {
  AnalyticsFile::Append("engine", name, AsParams(parameters));
}

}  // namespace pinfall
