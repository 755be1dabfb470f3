#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/services/analytic_event.h"
#include "framework/utils/singleton.h"

namespace pinfall {

// What the analytics need of the game. A hook that is not set is skipped.
struct AnalyticsHooks {
  std::function<void(const std::string& name, const EventData& data)> logToFirebase;
  // How often the player has bought the product with that store id.
  std::function<int(const std::string& productId)> getPurchaseCount;

  // The purchase's event name, and its attribution tokens. An empty one is not sent.
  std::string purchase;
  std::string aj_purchase;
  std::string aj_content_id;
  std::string aj_purchase_orders;
  std::string aj_currency_code;
};

// The one entry for analytics events. Each is sent at once to the backends of its mask.
class AnalyticService : public SingletonMono<AnalyticService> {
 public:
  static constexpr std::string_view EVENT_CACHE_LOCAL_KEY = "EVENT_CACHE_LOCAL_KEY";
  static inline PerRun<AnalyticsHooks> hooks;

  struct AnalycticEventData {
    std::string eventName;
    EventData eventData;
    ANALYTIC_MODULE type = ANALYTIC_MODULE::NONE;
  };

  bool isShowDebugLog = true;

  // An empty name is dropped.
  void LogEvent(const std::string& customEventName, const EventData& eventData = {},
                ANALYTIC_MODULE type = ANALYTIC_MODULE::FIREBASE);
  // Makes the service when there is none.
  static void Log(const std::string& eventName, const EventData& eventData = {},
                  ANALYTIC_MODULE type = ANALYTIC_MODULE::FIREBASE);
  // Spaces and hyphens become underscores.
  static std::string ValidateEventName(std::string inputStr);

  // The events that are sent once for each install. Their names are stored when the app pauses or quits.
  static bool HasLogEvent(const std::string& eventName);
  static void CacheEvent(const std::string& eventName);
  void LogEventOneTime(const std::string& eventName, const EventData& eventData = {},
                       ANALYTIC_MODULE type = ANALYTIC_MODULE::FIREBASE);
  void LoadEventCache();
  void SaveEventCache();

  // Never throws.
  void LogPurchase(const PurchasedProduct& product);
  static void LogAdRevenue(const ImpressionData& impressionData);
  // "buy_pack_" and what follows the id's last dot.
  void BuyPack_(const std::string& packID);
  // `list` alternates names and values. A pair that lacks either is skipped.
  void LogNormalAnalyticMultipleKeyValue(const std::string& name, const std::vector<EventValue>& list);

  // Ready-made events for the steps of an ad.
  const std::string& CurrentPlacement() const { return currentPlacement; }
  void SetCurrentPlacement(std::string placement) { currentPlacement = std::move(placement); }
  void VideoAds_Click_At(std::string adsPlacement, std::string_view /*songName*/) {
    SetCurrentPlacement(std::move(adsPlacement));
  }
  void OnVideoAds_Ready();
  void OnVideoAds_NotReady();
  void OnVideoAds_Failed();
  void OnVideoAds_Show();
  void OnVideoAds_Finish();
  void OnVideoAds_Click();
  void OnFullAds_Ready();
  void OnFullAds_NotReady();
  void OnFullAds_Failed();
  void OnFullAds_Finish();
  void OnFullAds_Show();
  void OnFullAds_Click();
  void SendEvent(const ImpressionData& data, int /*type*/) { SendEventRealtime(data); }
  void SendEventRealtime(const ImpressionData& data);

  // This build has no AppsFlyer backend, and the debug line is always written.
  bool IsInitAppFlyerSuccess() const { return isInitAppFlyerSuccess; }
  void SetInitAppFlyerSuccess(bool success) { isInitAppFlyerSuccess = success; }
  std::string GetAppsFlyerId() const { return {}; }
  void SendEventAppsflyerRevenue(const ImpressionData& /*data*/) {}
  void SendEventThreshold(const ImpressionData& /*data*/, int /*type*/) {}
  void SetShowDebugLog(bool /*show*/) {}

  // Keeps an event for a later attempt.
  void StoreFailedEvent(AnalycticEventData data);
  void ReSendEventFailedFirebaseEventQueue();
  void ReSendEventFailedAppflyerEventQueue() { appFlyerEventQueue.clear(); }

  // Stored for each kind of revenue. The time is now until one is set.
  static std::string GetTimeLogin(std::string_view type);
  static void SetTimeLogin(std::string_view type, std::string_view time);
  static float GetRevenueCache(std::string_view type);
  static void SetRevenueCache(std::string_view type, float revenue);
  // Whether that many days have passed since the date's midnight. True as well for a text that is no date.
  static bool CheckConditionDay(std::string_view stringTimeCheck, int maxDays);

 private:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveEventCache(); }

  EventNameCacher& LoadedCache();
  void LogAdjustPurchase(const PurchasedProduct& product);
  void WriteDebugLine(std::string_view kind, std::string_view name, const EventData& eventData) const;

  std::optional<EventNameCacher> eventCacher;
  std::string currentPlacement;
  bool isInitAppFlyerSuccess = false;
  // Kept for the queued backends; nothing sets them.
  std::map<std::string, std::string> paraConvert;
  std::deque<AnalycticEventData> firebaseEventQueue;
  std::deque<AnalycticEventData> facebookEventQueue;
  std::deque<AnalycticEventData> appFlyerEventQueue;
};

}  // namespace pinfall
