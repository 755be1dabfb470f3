/*
 * Sends events to Firebase, the engine's analytics and the attribution service. `LogEvent` is the
 * common path: it tests the mask for each backend in turn and gives each the form of name and
 * parameters it takes. Events sent once pass through a cache of names, which is read on first use
 * and written back on pause or quit. A purchase goes out as a Firebase event and then as
 * attribution events, one of which skips `LogEvent` to carry the price. The names, tokens and
 * callbacks come from the shared `hooks`, so these must be set before a purchase is logged.
 */
#include "framework/services/analytic_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/gamedata/storage_data_base.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/platform.h"

namespace pinfall {
namespace {

// Numbers and texts keep their type, a flag becomes text, and a parameter without a value is left
// out: `{{"level", 3}, {"won", true}, {"mode", {}}}` gives 3 and "True" only.
std::vector<AnalyticsParameter> ForEngine(const EventData& eventData) {
  std::vector<AnalyticsParameter> parameters;
  for (const auto& [name, value] : eventData) {
    const auto append = [&]<class Value>(const Value& held) {
      if constexpr (std::is_same_v<Value, bool>) {
        parameters.push_back({name, ToText(value)});
      } else if constexpr (!std::is_same_v<Value, std::monostate>) {
        parameters.push_back({name, held});
      }
    };
    std::visit(append, value);
  }
  return parameters;
}

// Here every value becomes text. A parameter without a name is dropped, but one without a value
// stays, with an empty text.
AttributionEvent ForAdjust(const std::string& token, const EventData& eventData) {
  AttributionEvent event{.token = token};
  for (const auto& [name, value] : eventData) {
    if (!name.empty()) event.callbackParameters.emplace_back(name, ToText(value));
  }
  return event;
}

// Ends a step at its first standard exception, which is logged, so that the caller can go on with
// the next step.
void LoggingErrors(const Action& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace

void AnalyticService::LogEvent(const std::string& customEventName, const EventData& eventData,
                               ANALYTIC_MODULE type) {
  if (customEventName.empty()) return;
  const std::string name = ValidateEventName(customEventName);
  // The tests are independent, so one call can reach several backends: FIREBASE | ADJUST is 17,
  // which passes the first and the third. NONE passes no test.
  if (Includes(type, ANALYTIC_MODULE::FIREBASE)) {
    WriteDebugLine("FIREBASE", name, eventData);
    if (hooks->logToFirebase) hooks->logToFirebase(name, eventData);
  }
  if (Includes(type, ANALYTIC_MODULE::ENGINE)) {
    // The engine gets the name as it was given: "level up" stays so here, while Firebase gets
    // "level_up".
    WriteDebugLine("ENGINE", customEventName, eventData);
    Platform::Get<EngineAnalytics>().CustomEvent(customEventName, ForEngine(eventData));
  }
  if (Includes(type, ANALYTIC_MODULE::ADJUST)) {
    WriteDebugLine("ADJUST", name, eventData);
    // For this backend the event's name is its token.
    Platform::Get<Attribution>().TrackEvent(ForAdjust(name, eventData));
  }
}

void AnalyticService::Log(const std::string& eventName, const EventData& eventData, ANALYTIC_MODULE type) {
  Instance().LogEvent(eventName, eventData, type);
}

std::string AnalyticService::ValidateEventName(std::string inputStr) {
  std::ranges::replace_if(inputStr, [](char c) { return c == ' ' || c == '-'; }, '_');
  return inputStr;
}

void AnalyticService::WriteDebugLine(std::string_view kind, std::string_view name,
                                     const EventData& eventData) const {
  if (!isShowDebugLog) return;
  std::string line = fmt::format("[LogEvent] [{}] EventName: {}\n", kind, name);
  for (const auto& [key, value] : eventData)
    line += fmt::format("PARA NAME: {} - PARA VALUE: {}\n", key, ToText(value));
  Log::Write(LogLevel::Info, line);
}

// Names are compared as given, before `ValidateEventName`, so "first win" and "first_win" count as
// two events.
bool AnalyticService::HasLogEvent(const std::string& eventName) {
  return std::ranges::count(Instance().LoadedCache().eventNames, eventName) > 0;
}

void AnalyticService::CacheEvent(const std::string& eventName) {
  // The check keeps the list free of duplicates, since the cacher appends without looking. The
  // name is only in memory until `SaveEventCache` runs.
  if (!HasLogEvent(eventName)) Instance().LoadedCache().CacheEvent(eventName);
}

void AnalyticService::LogEventOneTime(const std::string& eventName, const EventData& eventData,
                                      ANALYTIC_MODULE type) {
  if (HasLogEvent(eventName)) return;
  LogEvent(eventName, eventData, type);
  // Cached after sending, so an exception on the way leaves the event free to be sent another
  // time.
  CacheEvent(eventName);
}

EventNameCacher& AnalyticService::LoadedCache() {
  if (!eventCacher) LoadEventCache();
  return *eventCacher;
}

void AnalyticService::LoadEventCache() {
  // Set before reading, so that a missing or unreadable text still leaves an empty cache for
  // `LoadedCache` to return. A repeated call replaces the names in memory, including those not
  // saved yet.
  eventCacher.emplace();
  const std::string stored = Preferences::GetString(EVENT_CACHE_LOCAL_KEY);
  try {
    if (!stored.empty()) eventCacher = StorageDataBase::FromJSonString<EventNameCacher>(stored);
  } catch (const JsonError& error) {
    Log::Error("Firebase Analytics Load Cache Error: {}", error.what());
  }
}

void AnalyticService::SaveEventCache() {
  // A cache that was never loaded is not written, which leaves the stored names as they are.
  if (eventCacher) StorageDataBase::SaveData(*eventCacher, EVENT_CACHE_LOCAL_KEY);
}

void AnalyticService::OnApplicationPause(bool paused) {
  if (paused) SaveEventCache();
}

void AnalyticService::LogPurchase(const PurchasedProduct& product) {
  LoggingErrors([&] {
    // A price is a decimal, which Firebase receives as text.
    LogEvent(hooks->purchase, {{"revenue", ToText(product.localizedPrice)},
                               {"currency", product.isoCurrencyCode},
                               {"quantity", 1},
                               {"content_id", product.storeSpecificId},
                               {"order_id", product.transactionId}});
  });
  // Guarded apart from the step above, so that a failure there does not keep the purchase from
  // attribution.
  LoggingErrors([&] { LogAdjustPurchase(product); });
}

void AnalyticService::LogAdjustPurchase(const PurchasedProduct& product) {
  const int count = hooks->getPurchaseCount ? hooks->getPurchaseCount(product.storeSpecificId) : 0;
  // Built by hand, because an event made by `LogEvent` carries no revenue, currency or ids. That
  // also bypasses its check for an empty name, so the token is tested here.
  if (!hooks->aj_purchase.empty()) {
    const EventData parameters{{"aj_content_id", product.storeSpecificId},
                               {"aj_currency_code", product.isoCurrencyCode},
                               {"aj_purchase_orders", count}};
    AttributionEvent event = ForAdjust(hooks->aj_purchase, parameters);
    event.revenue = product.localizedPrice;
    event.currency = product.isoCurrencyCode;
    event.productId = product.storeSpecificId;
    event.transactionId = product.transactionId;
    Platform::Get<Attribution>().TrackEvent(event);
    WriteDebugLine("ADJUST", event.token, parameters);
  }
  // Each of these has its own token and a single value; `LogEvent` drops those whose token is
  // empty.
  LogEvent(hooks->aj_content_id, {{"value", product.storeSpecificId}}, ANALYTIC_MODULE::ADJUST);
  LogEvent(hooks->aj_purchase_orders, {{"value", count}}, ANALYTIC_MODULE::ADJUST);
  LogEvent(hooks->aj_currency_code, {{"value", product.isoCurrencyCode}}, ANALYTIC_MODULE::ADJUST);
}

// An impression without revenue is reported as 0. The currency is fixed, as `ImpressionData` holds
// dollars.
void AnalyticService::LogAdRevenue(const ImpressionData& impressionData) {
  Platform::Get<Attribution>().TrackAdRevenue({.source = "ironsource_sdk",
                                               .revenue = impressionData.revenue.value_or(0),
                                               .currency = "USD",
                                               .network = impressionData.adNetwork,
                                               .unit = impressionData.adUnit,
                                               .placement = impressionData.placement});
}

}  // namespace pinfall
