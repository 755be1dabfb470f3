#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "platform/attribution.h"
#include "sdk/attribution/attribution_facts.h"
#include "sdk/core/orvane_main.h"

namespace pinfall::sdk {

// The tokens that the attribution service gave this app.
struct OrvaneAdjustSettings {
  std::string appToken;
  std::string eventInterstitialShowToken;
  std::string eventInterstitialDisplayedToken;
  std::string eventRewardedShowToken;
  std::string eventRewardedDisplayedToken;
  PINFALL_FIELDS(appToken, eventInterstitialShowToken, eventInterstitialDisplayedToken,
                 eventRewardedShowToken, eventRewardedDisplayedToken)

  static OrvaneAdjustSettings LoadInstance();

  // Run, when set, each time that an editor checks the settings after a change.
  static inline PerRun<Action> validateEvent;
  // What such an editor calls.
  void OnValidate() const;
};

struct AdjustAttributionExtends : AdjustAttribution {};

// Starts the attribution service when it wakes, and keeps what that reports, also from run to run.
class OrvaneAppsFlyerAndAdjust : public Component {
 public:
  // The data-store keys of the last attribution record, and of the other service's conversion data, which
  // nothing in this build reads or writes.
  static constexpr const char* AdjustConversionDataKey = "orvane_analytics_adjust_conversion_data";
  static constexpr const char* AppsflyerConversionDataKey = "orvane_analytics_appsflyer_conversion_data";

  // As they stand. Any thread.
  static AttributionFacts Facts();

  // The facts one by one, the same way. Nothing in this build fills those of the other service.
  static std::string AdjustConversionData();
  static NullableText AdjustID() { return Facts().adjustID; }
  static NullableText AdjustTrackerToken() { return Facts().adjustTrackerToken; }
  static NullableText AdjustNetwork() { return Facts().adjustNetwork; }
  static NullableText AdjustCampaign() { return Facts().adjustCampaign; }
  static NullableText AdjustAdGroup() { return Facts().adjustAdGroup; }
  static NullableText AdjustCreative() { return Facts().adjustCreative; }
  static NullableText AdjustCostType() { return Facts().adjustCostType; }
  static NullableText AdjustCostAmount() { return Facts().adjustCostAmount; }
  static NullableText AdjustCostCurrency() { return Facts().adjustCostCurrency; }
  static NullableText AppsflyerID() { return Facts().appsflyerId; }
  static NullableText AppsflyerAdgroupID() { return Facts().appsflyerAdgroupID; }
  static NullableText AppsflyerOrigCost() { return Facts().appsflyerOrigCost; }
  static NullableText AppsflyerAfCostCurrency() { return Facts().appsflyerAfCostCurrency; }
  static bool AppsflyerIsFirstLaunch() { return Facts().appsflyerIsFirstLaunch; }
  static NullableText AppsflyerCampaignID() { return Facts().appsflyerCampaignID; }
  static NullableText AppsflyerAfCid() { return Facts().appsflyerAfCid; }
  static NullableText AppsflyerMediaSource() { return Facts().appsflyerMediaSource; }
  static NullableText AppsflyerAdvertisingID() { return Facts().appsflyerAdvertisingID; }
  static NullableText AppsflyerAfStatus() { return Facts().appsflyerAfStatus; }
  static NullableText AppsflyerCostCentsUsd() { return Facts().appsflyerCostCentsUsd; }
  static NullableText AppsflyerAfCostValue() { return Facts().appsflyerAfCostValue; }
  static NullableText AppsflyerAfCostModel() { return Facts().appsflyerAfCostModel; }
  static NullableText AppsflyerAfAD() { return Facts().appsflyerAfAD; }
  static bool AppsflyerIsRetargeting() { return Facts().appsflyerIsRetargeting; }
  static NullableText AppsflyerAdgroup() { return Facts().appsflyerAdgroup; }
  static std::string AppsflyerConversionData();

  static void OnAttributionChanged(const std::optional<AdjustAttribution>& record);
  // Takes into the facts each member that the stored record has.
  static void UpdateConvrersionData();

 private:
  void Awake() override;
};

// The start-up step that makes that component.
class OrvaneSDKInit : public IOvInit {
 public:
  Steps Init() override;
};

}  // namespace pinfall::sdk
