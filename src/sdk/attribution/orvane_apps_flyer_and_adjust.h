#pragma once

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
};

struct AdjustAttributionExtends : AdjustAttribution {};

// Starts the attribution service when it wakes, and keeps what that reports, also from run to run.
class OrvaneAppsFlyerAndAdjust : public Component {
 public:
  // As they stand. Any thread.
  static AttributionFacts Facts();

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
