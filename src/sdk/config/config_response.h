#pragma once

#include "sdk/data/json_util.h"

namespace pinfall::sdk {

// The AB service's reply, and its stored form.
struct ConfigResponse {
  // The test that the player is in.
  NullableText runningAbTesting;
  // The keys of `configs` that belong to it.
  std::vector<std::string> abTestingFields;
  OrderedMap<bool> campaignMeta;
  ValueMap configs;

  ValueMap NonTestConfigs() const;
  // One entry for each field of the test, null when `configs` lacks it.
  ValueMap TestingConfigs() const;

  void Fields(auto&& visit) {
    VisitNamedFields(visit, "runningAbTesting, abTestingFields, campaignMeta, configs", runningAbTesting,
                     abTestingFields, campaignMeta, configs);
    // The stored form repeats three members. They are written, never read.
    visit("AbTestingField", std::as_const(abTestingFields));
    visit("CampaignMeta", std::as_const(campaignMeta));
    visit("Configs", std::as_const(configs));
  }
};

}  // namespace pinfall::sdk
