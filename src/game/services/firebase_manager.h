#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/record_json.h"
#include "framework/services/analytic_event.h"
#include "framework/utils/singleton.h"
#include "platform/analytics.h"
#include "platform/remote_config.h"

namespace pinfall {

// The game's bridge to the analytics client and to remote configuration.
class FirebaseManager : public SingletonMono<FirebaseManager> {
 public:
  // The preference that caches the configuration text.
  static constexpr std::string_view CONFIG_FIREBASE_LOCAL = "CONFIG_FIREBASE_LOCAL";
  // Raised when a fetch has been cached, and when its request failed.
  static inline PerRun<Event<bool>> onRemoteConfigFetchComplete;

  bool enableFirebaseAnalytic = true;
  bool enableFirebaseRemoteConfig = true;

  void Init();
  bool IsInitialized() const { return isInitialized; }
  // A fetch of this run has been activated and cached.
  bool IsRemoteConfigFetchComplete() const { return isRemoteConfigFetchComplete; }
  // The fetch has ended, well or not, or none will be made: waiting for it any longer is pointless.
  bool IsRemoteConfigSettled() const { return !isFetching; }

  // The configuration text in force: one JSON object, or empty.
  const std::string& DefaultsRemoteConfig() const { return defaultsConfig; }
  const std::string& GetDefaultConfig() const { return defaultsConfig; }
  // The record's built-in defaults when the text is empty or can't be read.
  template <RecordType T>
  T ParseConfig() const {
    try {
      return defaultsConfig.empty() ? T() : FromJson<T>(Json::Parse(defaultsConfig));
    } catch (const JsonError& error) {
      Log::Info("ParseConfig: error: {}", error.what());
      return T();
    }
  }

  // These never throw. Only the last one mends the names.
  static void LogEvent(const std::string& eventName);
  static void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters);
  static void LogEvent(const std::string& eventName, const EventData& parameters);
  static void SetUserProperty(const std::string& propertyName, const std::string& data);
  // Spaces and hyphens become underscores.
  static std::string ValidateFirebaseName(std::string inputStr);
  static void SetFirebaseUserId();

 private:
  void OnDependenciesChecked(DependencyStatus status);
  void ListenForTokens();

  void LoadStoredConfig();
  void StartRemoteConfig();
  void OnFetchCompleted(FetchOutcome outcome);
  void OnActivated();
  static std::string GetRemoteConfigJson();
  void ShowAllConfigs();

  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  bool isInitialized = false;
  bool isFetching = false;
  bool isRemoteConfigFetchComplete = false;
  std::string defaultsConfig;
};

}  // namespace pinfall
