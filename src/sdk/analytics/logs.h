/*
 * Defines the records that the game reports; Fields gives a record's own values and then those of
 * BasicLog. Building a record can have effects: ad, funnel, purchase and session records update
 * stored counts, times or totals in their constructors, so build one just once per event, and only
 * for an event that happened. A level record does its counting in Send instead. In Fields the
 * quoted names and the arguments after them pair up by position, so both lists have to change
 * together.
 */
#pragma once

#include "sdk/analytics/basic_log.h"
#include "sdk/data/ad_type.h"
#include "sdk/data/ov_time.h"

// The kinds of event-log records: `OvFunnelLog("Tutorial", "Start", 0, level).Send()`. A negative revenue,
// price, amount or priority is written as 0.

namespace pinfall::sdk {

// OvLevelLog::Send turns Fail into ReplayFail and Pass into ReplayPass when the level has a stored
// pass, so a caller need not know of it. The other values stay as given.
enum class LevelStatus { Fail, Pass, ReplayPass, ReplayFail, Skip };
enum class FlowType { Source, Sink };

constexpr auto EnumNames(LevelStatus) {
  using enum LevelStatus;
  return std::array{EnumEntry{Fail, "Fail"}, EnumEntry{Pass, "Pass"}, EnumEntry{ReplayPass, "ReplayPass"},
                    EnumEntry{ReplayFail, "ReplayFail"}, EnumEntry{Skip, "Skip"}};
}
constexpr auto EnumNames(FlowType) {
  return std::array{EnumEntry{FlowType::Source, "Source"}, EnumEntry{FlowType::Sink, "Sink"}};
}

// The player went from the last action to this one. From the first such record on, stops and continues are
// reported too.
class OvActionLog : public BaseOrvaneLog {
 public:
  explicit OvActionLog(std::string actionName);
  std::string Event() const override { return "ov_sdk_action_data"; }
  std::string ToJson() const override;
  // Only when the remote configuration asks for these records.
  void Send() override;

  std::string aFrom;
  std::string aTo;
  int aTime = 0;
  int sessionId;
  std::string sessionUid;

  void Fields(auto&& visit) {
    VisitNamedFields(visit, "aFrom$, aTo$, aTime, sessionId, sessionUid", aFrom, aTo, aTime, sessionId,
                     sessionUid);
    BasicLog::Fields(visit);
  }
};

// One impression. A lifetime value becomes the player's.
class OvAdLog : public BaseOrvaneLog {
 public:
  // For an impression without revenue details: adRev is 0, and precision, country, network and
  // mediation stay null. It delegates to the longer form, so it counts the impression too.
  OvAdLog(AdType type, NullableText adWhere, int currentLevel, std::optional<double> adLtv = {});
  OvAdLog(AdType type, NullableText adWhere, NullableText adPrecision, NullableText adCountry, double adRev,
          NullableText adNetwork, NullableText adMediation, int currentLevel,
          std::optional<double> adLtv = {});
  std::string Event() const override { return "ov_sdk_ads_data"; }
  std::string ToJson() const override;

  AdType type;
  NullableText adWhere;
  int currentLevel;
  NullableText adPrecision;
  NullableText adCountry;
  NullableText adNetwork;
  NullableText adMediation;
  double adRev;
  // Comes from raising the stored count of this ad type, which the constructor does.
  int typeCount;
  std::optional<double> adLtv;

  void Fields(auto&& visit) {
    VisitNamedFields(visit,
                     "type$, adWhere$, currentLevel, adPrecision, adCountry, adNetwork, adMediation, adRev, "
                     "typeCount, adLtv",
                     type, adWhere, currentLevel, adPrecision, adCountry, adNetwork, adMediation, adRev,
                     typeCount, adLtv);
    BasicLog::Fields(visit);
  }
};

// A step of a funnel, counted from 0 by `priority`. One out of order, or repeated, is logged as an error.
class OvFunnelLog : public BaseOrvaneLog {
 public:
  // Stores the time of entry under the funnel's name and step, so a record that is built and never
  // sent still marks the step as entered. Errors of order are logged, and the record is completed
  // all the same.
  OvFunnelLog(const std::string& funnelName, std::string action, int priority, int currentLevel);
  std::string Event() const override { return "ov_sdk_funnel_data"; }
  std::string ToJson() const override;

  std::string funnelName;
  // When step 0 was last entered.
  std::string funnelDay;
  int priority;
  std::string action;
  int currentLevel;

  void Fields(auto&& visit) {
    VisitNamedFields(visit, "funnelName$, funnelDay$, priority$, action, currentLevel", funnelName, funnelDay,
                     priority, action, currentLevel);
    BasicLog::Fields(visit);
  }
};

// A purchase, which is added to the player's totals.
class OvInAppLog : public BaseOrvaneLog {
 public:
  OvInAppLog(std::string productId, double localizedPrice, const std::string& isoCurrencyCode,
             NullableText where, NullableText transactionId, NullableText purchaseToken, int currentLevel);
  std::string Event() const override { return "ov_sdk_in_app_data"; }
  std::string ToJson() const override;

  std::string productId;
  NullableText where;
  // Two decimals, so 4.5 becomes "4.50"; localizedPrice is not rounded.
  std::string price;
  std::string currencyCode;
  double localizedPrice;
  // A copy of currencyCode, from which it is initialized, so it has to be declared after it.
  std::string isoCurrencyCode;
  NullableText transactionId;
  NullableText purchaseToken;
  int currentLevel;
  double inAppLtv = 0;
  double maxInApp = 0;
  // The currency of the two totals above, read from the player's data along with them and not from
  // this purchase.
  std::string ltvIsoCurrencyCode;

  void Fields(auto&& visit) {
    VisitNamedFields(
        visit,
        "productId$, where$, price, currencyCode, localizedPrice, isoCurrencyCode, transactionId, "
        "purchaseToken, currentLevel, inAppLtv, maxInApp, ltvIsoCurrencyCode",
        productId, where, price, currencyCode, localizedPrice, isoCurrencyCode, transactionId, purchaseToken,
        currentLevel, inAppLtv, maxInApp, ltvIsoCurrencyCode);
    BasicLog::Fields(visit);
  }
};

// One attempt at a level.
class OvLevelLog : public BaseOrvaneLog {
 public:
  OvLevelLog(int currentLevel, std::string difficulty, LevelStatus status, TimeSpan duration, int wave);
  std::string Event() const override { return "ov_sdk_level_data"; }
  std::string ToJson() const override;
  // Counts the attempt first, and marks it as a replay when the level was passed before.
  void Send() override;
  // Part of the data store keys for the pass mark and both counts, such as 3_Difficulty_hard. If
  // its result changes, the marks and counts saved so far are no longer found.
  virtual std::string LevelId() const;

  int currentLevel;
  std::string difficulty;
  LevelStatus status;
  int duration;
  int wave;
  // Both counts are 0 until Send fills them from the data store.
  int failCount = 0;
  int playCount = 0;

  void Fields(auto&& visit) {
    VisitNamedFields(visit, "currentLevel$, difficulty$, status$, duration, wave, failCount, playCount",
                     currentLevel, difficulty, status, duration, wave, failCount, playCount);
    BasicLog::Fields(visit);
  }
};

// A name and a value, both texts. Its own constructor only keeps what it is given, apart from
// raising a negative priority to 0.
class OvPropertyLog : public BaseOrvaneLog {
 public:
  OvPropertyLog(std::string pName, std::string pValue, int priority, int currentLevel);
  std::string Event() const override { return "ov_sdk_property_data"; }
  std::string ToJson() const override;

  std::string pName;
  std::string pValue;
  int priority;
  int currentLevel;

  void Fields(auto&& visit) {
    VisitNamedFields(visit, "pName$, pValue$, priority, currentLevel", pName, pValue, priority, currentLevel);
    BasicLog::Fields(visit);
  }
};

// Something earned or spent.
class OvResourceLog : public BaseOrvaneLog {
 public:
  // The direction lies in flowType alone: spending 50 is Sink with 50, since -50 would be written
  // as 0.
  OvResourceLog(FlowType flowType, std::string itemType, std::string currency, std::string itemId,
                std::int64_t amount, int currentLevel);
  std::string Event() const override { return "ov_sdk_resource_data"; }
  std::string ToJson() const override;

  FlowType flowType;
  std::string itemType;
  std::string currency;
  std::string itemId;
  std::int64_t amount;
  int currentLevel;

  void Fields(auto&& visit) {
    VisitNamedFields(visit, "flowType$, itemType$, currency$, itemId, amount, currentLevel", flowType,
                     itemType, currency, itemId, amount, currentLevel);
    BasicLog::Fields(visit);
  }
};

// RetentionCheckService fills it with the calendar days since the first login and the date of that
// login, not the date of the day being reported.
class OvRetentionLog : public BaseOrvaneLog {
 public:
  OvRetentionLog(int day, LocalTime localDate);
  std::string Event() const override { return "ov_sdk_retention_data"; }
  std::string ToJson() const override;

  int day;
  std::string localDate;

  void Fields(auto&& visit) {
    VisitNamedFields(visit, "day, localDate", day, localDate);
    BasicLog::Fields(visit);
  }
};

// Time spent in a mode, which is added to that mode's total.
class OvSessionLog : public BaseOrvaneLog {
 public:
  OvSessionLog(const std::string& gameMode, TimeSpan sessionTime, int currentLevel);
  std::string Event() const override { return "ov_sdk_session_data"; }
  std::string ToJson() const override;

  std::string gameMode;
  int sessionId;
  int sessionTime;
  int currentLevel;
  // Computed from sessionTime while the members are initialized, so it has to be declared after
  // it.
  std::int64_t modeTotalTime;

  void Fields(auto&& visit) {
    VisitNamedFields(visit, "gameMode$, sessionId, sessionTime, currentLevel, modeTotalTime", gameMode,
                     sessionId, sessionTime, currentLevel, modeTotalTime);
    BasicLog::Fields(visit);
  }
};

}  // namespace pinfall::sdk
