/*
 * Turns plain calls into event-log records and sends them. `ILog` declares the calls, and `DWHLog`
 * answers them by making the matching record and sending it at once, so no record is kept here
 * between calls. The overloads that begin with a highest passed level store it and then forward to
 * the plain ones, so that the new record's header reports it.
 */
#pragma once

#include "sdk/analytics/logs.h"
#include "sdk/core/ov_singleton.h"
#include "sdk/data/ov_player_info_repo.h"

namespace pinfall::sdk {

// The SDK's earlier interface to the event log. Each method sends one record whose current level is 0.
class ILog {
 public:
  using Text = const std::string&;

  virtual ~ILog() = default;

  virtual void ActionLog(Text actionName) = 0;
  virtual void AdsLog(AdType type, Text adWhere) = 0;
  virtual void AdsLog(AdType type, Text adWhere, Text adPrecision, Text adCountry, double adRev,
                      Text adNetwork, Text adMediation) = 0;
  virtual void FunnelLog(Text funnelName, Text action, int priority) = 0;
  virtual void InAppLog(Text productId, Text currencyCode, double localPrice, Text transactionId,
                        Text purchaseToken, Text where) = 0;
  // Like `ActionLog` and `InAppLog`, this has no overload that stores the highest passed level, so
  // the header reports the one stored before.
  virtual void LevelLog(int level, TimeSpan duration, int wave, Text difficulty, LevelStatus status) = 0;
  virtual void PropertyLog(Text name, Text value, int priority) = 0;
  virtual void ResourceLog(FlowType flowType, Text itemType, Text itemId, Text currency,
                           std::int64_t amount) = 0;
  virtual void SessionLog(TimeSpan sessionTime, Text gameMode) = 0;

  // These first store the highest passed level.
  void AdsLog(int maxPassedLevel, AdType type, Text adWhere) { Passed(maxPassedLevel).AdsLog(type, adWhere); }
  void AdsLog(int maxPassedLevel, AdType type, Text adWhere, Text adPrecision, Text adCountry, double adRev,
              Text adNetwork, Text adMediation) {
    Passed(maxPassedLevel).AdsLog(type, adWhere, adPrecision, adCountry, adRev, adNetwork, adMediation);
  }
  void FunnelLog(int maxPassedLevel, Text funnelName, Text action, int priority) {
    Passed(maxPassedLevel).FunnelLog(funnelName, action, priority);
  }
  void PropertyLog(int maxPassedLevel, Text name, Text value, int priority) {
    Passed(maxPassedLevel).PropertyLog(name, value, priority);
  }
  void ResourceLog(int maxPassedLevel, FlowType flowType, Text itemType, Text itemId, Text currency,
                   std::int64_t amount) {
    Passed(maxPassedLevel).ResourceLog(flowType, itemType, itemId, currency, amount);
  }
  // With three arguments the leading `int` is a level, with two it is seconds: `SessionLog(5,
  // TimeSpan(60), mode)` stores level 5, while `SessionLog(60, mode)` stores none.
  void SessionLog(int maxPassedLevel, TimeSpan sessionTime, Text gameMode) {
    Passed(maxPassedLevel).SessionLog(sessionTime, gameMode);
  }

  [[deprecated("Pass a TimeSpan")]] void LevelLog(int level, int seconds, int wave, Text difficulty,
                                                  LevelStatus status) {
    // The `TimeSpan` argument selects the virtual overload, so this doesn't call itself.
    LevelLog(level, TimeSpan(seconds), wave, difficulty, status);
  }
  [[deprecated("Pass a TimeSpan")]] void SessionLog(int seconds, Text gameMode) {
    SessionLog(TimeSpan(seconds), gameMode);
  }

 private:
  // Must run before the record is made, because the header reads the level in its constructor. The
  // level stays stored after the call, so later records report it too.
  ILog& Passed(int level) {
    OvPlayerInfoRepo::SetMaxPassedLevel(level);
    return *this;
  }
};

// The overrides are private and hide the base's overloads of the same names, so calls go through
// the `ILog&` that `Log` returns.
class DWHLog : public OvSingleton<DWHLog>, public ILog {
 public:
  static ILog& Log() { return Instance(); }

 private:
  // While the action log is switched off this sends nothing, but the record still moves the trail
  // on: the next one's `aFrom` is this name.
  void ActionLog(Text actionName) override { OvActionLog(actionName).Send(); }
  void AdsLog(AdType type, Text adWhere) override { OvAdLog(type, adWhere, 0).Send(); }
  void AdsLog(AdType type, Text adWhere, Text adPrecision, Text adCountry, double adRev, Text adNetwork,
              Text adMediation) override {
    OvAdLog(type, adWhere, adPrecision, adCountry, adRev, adNetwork, adMediation, 0).Send();
  }
  void FunnelLog(Text funnelName, Text action, int priority) override {
    OvFunnelLog(funnelName, action, priority, 0).Send();
  }
  void InAppLog(Text productId, Text currencyCode, double localPrice, Text transactionId, Text purchaseToken,
                Text where) override {
    // The record takes its arguments in another order than this method. Five of them are texts, so
    // the compiler wouldn't notice a swap.
    OvInAppLog(productId, localPrice, currencyCode, where, transactionId, purchaseToken, 0).Send();
  }
  void LevelLog(int level, TimeSpan duration, int wave, Text difficulty, LevelStatus status) override {
    OvLevelLog(level, difficulty, status, duration, wave).Send();
  }
  void PropertyLog(Text name, Text value, int priority) override {
    OvPropertyLog(name, value, priority, 0).Send();
  }
  void ResourceLog(FlowType flowType, Text itemType, Text itemId, Text currency,
                   std::int64_t amount) override {
    // The currency goes before the item's id here, the reverse of the parameters; both are texts,
    // so a mix-up would compile.
    OvResourceLog(flowType, itemType, currency, itemId, amount, 0).Send();
  }
  void SessionLog(TimeSpan sessionTime, Text gameMode) override {
    OvSessionLog(gameMode, sessionTime, 0).Send();
  }
};

// Holds nothing itself: `Instance` gives the same object as `DWHLog::Log`.
struct DwhLogCache {
  static ILog& Instance() { return DWHLog::Log(); }
};
using DwhSimplifyLog = DwhLogCache;

}  // namespace pinfall::sdk
