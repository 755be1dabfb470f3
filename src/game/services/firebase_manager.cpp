/*
 * Starts the Firebase client and passes events and user properties on to it. `Init` only requests
 * the dependency check; the rest of the start happens in `OnDependenciesChecked`, once the client
 * answers. The `LogEvent` overloads all end in the one that takes a parameter list, which sends
 * through `Send`.
 */
#include "game/services/firebase_manager.h"

#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_event_names.h"
#include "platform/platform.h"
#include "sdk/data/ov_device_info_repo.h"

namespace pinfall {
namespace {

AnalyticsBackend& Client() { return Platform::Get<AnalyticsBackend>(); }

// A `std::exception` from the client ends here as a log line, so failed analytics do not interrupt
// the caller.
void Send(const std::function<void()>& send) {
  try {
    send();
  } catch (const std::exception& error) {
    Log::Error("Firebase LogEvent Exception:{}", error.what());
  }
}

// Reduces a value to one of three kinds: a 64-bit integer, a double, or text for everything else.
// A float is widened to double.
decltype(AnalyticsParameter::value) ToParameterValue(const EventValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
  if (const auto* number = std::get_if<float>(&value)) return static_cast<double>(*number);
  if (const auto* number = std::get_if<double>(&value)) return *number;
  return ToText(value);
}

}  // namespace

void FirebaseManager::Init() {
  // Ahead of the check, so that the cache is in force even when the client never gets ready.
  if (enableFirebaseRemoteConfig) LoadStoredConfig();
  Client().CheckAndFixDependencies(*this, [this](DependencyStatus status) { OnDependenciesChecked(status); });
}

void FirebaseManager::OnDependenciesChecked(DependencyStatus status) {
  dependencyStatus = status;
  // After a failed check neither analytics, remote config nor the token listeners start. What
  // `Init` loaded from the stored config is then all there is.
  if (dependencyStatus != DependencyStatus::Available) {
    Log::Error("Could not resolve all Firebase dependencies: UnavailableOther");
    return;
  }
  isInitialized = true;
  // The user id is set and collection switched on before `loading_start` is logged, so that this
  // first event is recorded under the right user.
  SetFirebaseUserId();
  if (enableFirebaseAnalytic) {
    Client().ReportUncaughtExceptionsAsFatal(true);
    Client().SetCollectionEnabled(true);
    LogEvent(MivoEventNames::loading_start);
  }
  if (enableFirebaseRemoteConfig) StartRemoteConfig();
  ListenForTokens();
}

// The tokens themselves are secrets, and stay out of the log.
void FirebaseManager::ListenForTokens() {
  Client().RequestInstallationToken(*this, [](const std::string& token) {
    if (!token.empty()) Log::Info("Received the installations token");
  });
  Client().onPushToken.Add(this, [](const std::string&) { Log::Info("Received a registration token"); });
  Client().onPushMessage.Add(
      this, [](const std::string& sender) { Log::Info("Received a new message from: {}", sender); });
}

void FirebaseManager::SetFirebaseUserId() { Client().SetUserId(sdk::OvDeviceInfoRepo::DeviceId()); }

void FirebaseManager::LogEvent(const std::string& eventName) {
  LogEvent(eventName, std::vector<AnalyticsParameter>());
}

// Sends the names as they stand. Only the `EventData` overload passes them through
// `ValidateFirebaseName`, so callers of this one must supply valid names.
void FirebaseManager::LogEvent(const std::string& eventName,
                               const std::vector<AnalyticsParameter>& parameters) {
  Send([&] { Client().LogEvent(eventName, parameters); });
}

void FirebaseManager::LogEvent(const std::string& eventName, const EventData& parameters) {
  std::vector<AnalyticsParameter> converted;
  for (const auto& [name, value] : parameters) {
    // A null parameter is left out with a warning, and the event still goes out with the others:
    // of three parameters with one null, two are sent.
    if (std::holds_alternative<std::monostate>(value)) {
      Log::Warning("LogEvent:: Parameter {} is null", name);
    } else {
      converted.push_back({ValidateFirebaseName(name), ToParameterValue(value)});
    }
  }
  LogEvent(ValidateFirebaseName(eventName), converted);
}

void FirebaseManager::SetUserProperty(const std::string& propertyName, const std::string& data) {
  Send([&] { Client().SetUserProperty(propertyName, data); });
}

std::string FirebaseManager::ValidateFirebaseName(std::string inputStr) {
  return AnalyticService::ValidateEventName(std::move(inputStr));
}

}  // namespace pinfall
