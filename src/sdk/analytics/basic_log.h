#pragma once

#include "sdk/attribution/attribution_facts.h"

namespace pinfall::sdk {

// The header of every record: the player, the device and the test as they are when it is made.
//
// The members' names and order are what the event-log service reads. It takes a name that ends in "$" for a
// sort key, and one that ends in "$$" for a distribution key.
struct BasicLog {
  // Counts the records of that class in the data store. Any thread.
  explicit BasicLog(const std::string& className);

  std::string uuid;
  std::string appVersion;
  std::string abTestingValue;
  NullableText abTestingVariable;
  std::string accountId;
  std::string installVersion;
  std::string installDay;
  int retentionDay;
  std::string deviceId;
  std::string gameId;
  std::string gameName;
  std::string platform;
  int level;
  std::string sdkVersion = "2.3.0";
  std::int64_t clientCreateDate;
  int inAppCount;
  int adCount;
  int apiId;
  NullableText advertisingId;
  NullableText idFv;
  std::string deviceOs;
  std::string deviceName;
  std::string deviceModel;
  int screenWidth;
  int screenHeight;
  float screenDpi;
  std::string deviceGpu;
  std::string deviceCpu;
  std::string language;
  AttributionFacts attribution;

  void Fields(auto&& visit) {
    visit("uuid", uuid);
    visit("appVersion$", appVersion);
    visit("abTestingValue$", abTestingValue);
    visit("abTestingVariable$", abTestingVariable);
    visit("accountId$$", accountId);
    visit("installVersion$", installVersion);
    visit("installDay$", installDay);
    visit("retentionDay$", retentionDay);
    visit("deviceId", deviceId);
    visit("gameId", gameId);
    visit("gameName", gameName);
    visit("platform", platform);
    visit("level", level);
    visit("sdkVersion", sdkVersion);
    visit("clientCreateDate", clientCreateDate);
    visit("inAppCount", inAppCount);
    visit("adCount", adCount);
    visit("apiId", apiId);
    visit("advertisingId", advertisingId);
    visit("idFv", idFv);
    visit("deviceOs", deviceOs);
    visit("deviceName", deviceName);
    visit("deviceModel", deviceModel);
    visit("screenWidth", screenWidth);
    visit("screenHeight", screenHeight);
    visit("screenDpi", screenDpi);
    visit("deviceGpu", deviceGpu);
    visit("deviceCpu", deviceCpu);
    visit("language", language);
    attribution.Fields(visit);
  }
};

// What an envelope is made of.
class IFlexLog {
 public:
  virtual ~IFlexLog() = default;
  // In UTC milliseconds.
  virtual std::int64_t CreatedTime() const = 0;
  virtual std::string Event() const = 0;
  virtual std::string ToJson() const = 0;

 protected:
  // For `ToJson`, which passes the whole record.
  static std::string Write(const auto& record) { return JsonUtil::ToJson(record, {.enumsAsNames = true}); }
};

// A record with the header. Making one updates the counters that it reports, whether it is sent or not.
class BaseOrvaneLog : public BasicLog, public IFlexLog {
 public:
  std::int64_t CreatedTime() const override { return clientCreateDate; }
  // The class's name unless it is overridden.
  std::string Event() const override;
  // Queues it for the next batch, and never waits for the network. Any thread.
  virtual void Send();

 protected:
  using BasicLog::BasicLog;
};

// The records' ids, which a seeded run repeats.
class LogIds {
 public:
  // On the main thread, before any other asks, so that the ids don't depend on which thread is first.
  static void Init();
  // Any thread.
  static std::string Next();
};

}  // namespace pinfall::sdk
