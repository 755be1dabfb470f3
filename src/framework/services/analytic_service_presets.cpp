/*
 * Builds the ready-made events for ads and packs, queues failed events, and stores a login time
 * and a revenue for each type. The events go through `LogEvent` with its default mask, so they
 * reach Firebase alone. Those that name a reward source read `currentPlacement`, which has to be
 * set before the ad's steps are reported. The stored values live in the preferences under keys
 * built from the type, and each setter saves at once.
 */
#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "framework/services/analytic_service.h"
#include "framework/services/tracking_names.h"

namespace pinfall {
namespace {

// The type follows the prefix with no separator: "1" gives "time_login_check_rev1". A changed
// prefix would lose the values that players have stored.
std::string TimeLoginKey(std::string_view type) { return fmt::format("time_login_check_rev{}", type); }
std::string RevenueKey(std::string_view type) { return fmt::format("revenueAd{}", type); }

// A parameter whose value is its own name.
EventData Marker(const std::string& name) { return {{name, name}}; }

}  // namespace

void AnalyticService::BuyPack_(const std::string& packID) {
  // For "game.shop.starter" this sends "buy_pack_starter". Without a dot `rfind` gives `npos`,
  // which wraps to 0 when 1 is added, so the whole id is used.
  LogEvent(TrackingName::buy_pack_ + packID.substr(packID.rfind('.') + 1));
}

void AnalyticService::LogNormalAnalyticMultipleKeyValue(const std::string& name,
                                                        const std::vector<EventValue>& list) {
  // An odd count drops the whole event, not just the last name. Such a list has at least one
  // element, so `back` is valid.
  if (list.size() % 2 != 0) {
    Log::Error("Something wrong while parsing parameter: '{}' has no value", ToText(list.back()));
    return;
  }
  EventData eventData;
  for (std::size_t i = 0; i < list.size(); i += 2) {
    const std::string key = ToText(list[i]);
    // A value counts as lacking only when it holds the variant's first type; 0, false and an empty
    // text are kept. `{"level", 0, "mode", {}}` gives just the level.
    if (!key.empty() && list[i + 1] != EventValue()) eventData.push_back({key, list[i + 1]});
  }
  LogEvent(name, eventData);
}

void AnalyticService::OnVideoAds_Ready() { LogEvent(TrackingName::videoads_show_ready); }
void AnalyticService::OnVideoAds_NotReady() { LogEvent(TrackingName::videoads_show_not_ready); }
void AnalyticService::OnVideoAds_Failed() { LogEvent(TrackingName::videoads_show_failed); }
void AnalyticService::OnVideoAds_Show() {
  // The placement is whatever was set last, and empty if none has been.
  LogEvent(TrackingName::videoads_show, {{TrackingParam::reward_source, currentPlacement}});
}

void AnalyticService::OnVideoAds_Finish() {
  LogEvent(TrackingName::videoads_finish, {{TrackingParam::reward_source, currentPlacement}});
}

void AnalyticService::OnVideoAds_Click() {
  LogEvent(TrackingName::videoads_click, {{TrackingParam::reward_source, currentPlacement}});
  LogEvent("event_video_reward_clicked", Marker("clicked_video"));
}

void AnalyticService::OnFullAds_Ready() { LogEvent(TrackingName::fullads_show_ready); }
void AnalyticService::OnFullAds_NotReady() { LogEvent(TrackingName::fullads_show_notready); }
void AnalyticService::OnFullAds_Failed() { LogEvent(TrackingName::fullads_show_failed); }
void AnalyticService::OnFullAds_Finish() { LogEvent(TrackingName::fullads_finish); }

void AnalyticService::OnFullAds_Show() {
  LogEvent(TrackingName::fullads_show);
  LogEvent("event_interstitial_ad_impression", Marker("event_interstitial_ad_impression"));
}

void AnalyticService::OnFullAds_Click() {
  LogEvent(TrackingName::fullads_click);
  LogEvent("event_interstitial_ad_clicked", Marker("interstitial_ad_clicked"));
}

void AnalyticService::SendEventRealtime(const ImpressionData& data) {
  const EventData eventData{{"ad_platform", "AppLovin"},
                            {"ad_source", data.adNetwork},
                            {"ad_unit_name", data.adUnit},
                            {"currency", "USD"},
                            {"value", data.revenue ? EventValue(*data.revenue) : EventValue()},
                            {"placement", data.placement},
                            {"country_code", data.countryCode},
                            {"ad_format", data.adFormat}};
  LogEvent("ad_impression", eventData);
  // Both events carry the same data, so a sum over the two names would count each impression
  // twice.
  LogEvent("ad_impression_revenue", eventData);
}

void AnalyticService::StoreFailedEvent(AnalycticEventData data) {
  // The type is compared as a whole, not as a mask: an event for FIREBASE | ADJUST goes into no
  // queue.
  if (data.type == ANALYTIC_MODULE::FIREBASE) {
    firebaseEventQueue.push_back(std::move(data));
  } else if (data.type == ANALYTIC_MODULE::FACEBOOK) {
    facebookEventQueue.push_back(std::move(data));
  } else if (data.type == ANALYTIC_MODULE::APPSFLYER) {
    appFlyerEventQueue.push_back(std::move(data));
  }
}

void AnalyticService::ReSendEventFailedFirebaseEventQueue() {
  // An event is removed only after its call returns. Its references thus stay valid meanwhile, and
  // an exception leaves it at the front for the next attempt.
  for (; !firebaseEventQueue.empty(); firebaseEventQueue.pop_front())
    LogEvent(firebaseEventQueue.front().eventName, firebaseEventQueue.front().eventData);
}

std::string AnalyticService::GetTimeLogin(std::string_view type) {
  // Written in the current culture, which is also what `CheckConditionDay` reads dates with.
  return Preferences::GetString(TimeLoginKey(type), Culture::Current().Format(Calendar::LocalNow()));
}

void AnalyticService::SetTimeLogin(std::string_view type, std::string_view time) {
  Preferences::SetString(TimeLoginKey(type), time);
  Preferences::Save();
}

float AnalyticService::GetRevenueCache(std::string_view type) {
  return Preferences::GetFloat(RevenueKey(type));
}

void AnalyticService::SetRevenueCache(std::string_view type, float revenue) {
  Preferences::SetFloat(RevenueKey(type), revenue);
  Preferences::Save();
}

bool AnalyticService::CheckConditionDay(std::string_view stringTimeCheck, int maxDays) {
  using std::chrono::days;
  if (stringTimeCheck.empty()) return false;
  const auto time = Culture::Current().ParseDate(stringTimeCheck);
  // Counts from midnight, not from the time of day: with 1 day, a time of 23:50 on the 10th passes
  // at 00:00 on the 11th, ten minutes later. With 0 days it passes from the midnight of that same
  // date.
  return !time || Calendar::LocalNow() >= std::chrono::floor<days>(*time) + days(maxDays);
}

}  // namespace pinfall
