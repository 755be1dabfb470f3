#pragma once

#include "engine/core/per_run.h"
#include "sdk/containers/ov_concurrent_dict.h"
#include "sdk/data/ad_type.h"
#include "sdk/data/json_util.h"

namespace pinfall::sdk {

// The purchases in one currency.
struct InAppData {
  double total = 0;
  double max = 0;
  int count = 0;
  std::string isoCurrencyCode;
  PINFALL_FIELDS(total, max, count, isoCurrencyCode)

  void Update(double amount);
};

// What the player has done since the installation, kept in the data store. Each value is read from the store
// once a run, on first use, and then kept here; a setter writes both. Any thread.
class OvPlayerInfoRepo {
 public:
  static constexpr const char* AnalyticDataPrefix = "Analytic_SDK_Data_";
  static constexpr const char* AccountIDKey = "Analytic_SDK_Data_Account_ID_Key";
  static constexpr const char* FirstLoginDateKey = "FIRST_DATE";
  static constexpr const char* FirstLoginMillisKey = "CREATE_DATE";
  static constexpr const char* MaxLevelKey = "Analytic_SDK_Data_Max_Level";
  static constexpr const char* SessionIDKey = "Session_Count";
  static constexpr const char* InstallVersionKey = "Analytic_SDK_Data_Install_Version";
  static constexpr const char* SelfDefinePropertiesKey = "Analytic_SDK_Data_Self_Define_Properties";

  // After the first scene has loaded: fixes the moment of the first run.
  static void Init();
  static LocalTime FirstLogInDateTime();
  static LocalTime FirstLoginDate();
  static std::int64_t FirstLogInMillis();

  // The device id until another is set.
  static std::string AccountID();
  static void SetAccountID(const std::string& id);
  static int MaxPassedLevel();
  // It only ever rises.
  static void SetMaxPassedLevel(int level);
  // Counts the runs that asked for it, from 1.
  static int SessionId();
  static void SetSessionId(int id);
  static std::string InstallVersion();
  static void SetInstallVersion(const std::string& version);

  static NullableText AbTestingVariable();
  static std::string AbTestingValue();

  struct Ad {
    static constexpr const char* AdLtvKey = "Analytic_SDK_Data_Ad_Ltv";

    // The counts read so far. A count changes under its type's lock here, and then under the store's.
    static inline PerRun<OvConcurrentDict<AdType, int>> Cache;

    static std::optional<double> AdLtv();
    static void SetAdLtv(std::optional<double> value);
    static int AdCountOf(AdType type);
    static void SetAdCountOf(AdType type, int value);
    // Answers with the new count.
    static int IncrementAdCount(AdType type);
    static std::string KeyOf(AdType type);
  };

  struct InApp {
    static constexpr const char* InAppLtvKey = "Analytic_SDK_Data_In_App_Ltv";
    static constexpr const char* InAppCountKey = "Analytic_SDK_Data_In_App_Count";

    static int InAppCount();
    static void SetInAppCount(int count);
    // Answers with the new count.
    static int IncrementInAppCount();
    // Of the currency with the most purchases, the earliest one in a tie; "unknown" before any purchase.
    static InAppData InAppLtv();
    static void Update(double amount, const std::string& isoCountryCode);
  };

  // Further properties for the AB service to choose by. Changes must come from one thread at a time.
  struct SelfDefine {
    static ValueMap Properties();
    static void SetProperties(const ValueMap& properties);
    static void AddProperty(const std::string& name, const std::string& value);
    static void AddProperties(const ValueMap& added);
    static void RemoveProperty(const std::string& name);
    static void RemoveProperties(const std::vector<std::string>& names);
    static void Clear();
  };
};

}  // namespace pinfall::sdk
