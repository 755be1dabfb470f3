/*
 * Holds the attribution values of one installation as nullable texts and two flags, which
 * PINFALL_FIELDS lists by name. Nothing is checked or converted here, so whoever fills in a value
 * decides its format.
 */
#pragma once

#include "sdk/data/json_util.h"

namespace pinfall::sdk {

// Where the installation came from, as every event-log record reports it.
struct AttributionFacts {
  // The event-log service expects these members, but this build has no such service to fill them.
  NullableText appsflyerId;
  NullableText appsflyerAdgroupID;
  // Costs are kept as text, so no digits are lost to binary rounding here.
  NullableText appsflyerOrigCost;
  NullableText appsflyerAfCostCurrency;
  // A flag has no null, so false can also mean that nothing is known.
  bool appsflyerIsFirstLaunch = false;
  NullableText appsflyerCampaignID;
  NullableText appsflyerAfCid;
  NullableText appsflyerMediaSource;
  NullableText appsflyerAdvertisingID;
  NullableText appsflyerAfStatus;
  NullableText appsflyerCostCentsUsd;
  NullableText appsflyerAfCostValue;
  NullableText appsflyerAfCostModel;
  NullableText appsflyerAfAD;
  bool appsflyerIsRetargeting = false;
  NullableText appsflyerAdgroup;

  NullableText adjustID;
  NullableText adjustTrackerToken;
  NullableText adjustNetwork;
  NullableText adjustCampaign;
  NullableText adjustAdGroup;
  NullableText adjustCreative;
  NullableText adjustCostType;
  NullableText adjustCostAmount;
  NullableText adjustCostCurrency;

  // The macro sees only the members named here, so a new one has to be added to this list as well.
  PINFALL_FIELDS(appsflyerId, appsflyerAdgroupID, appsflyerOrigCost, appsflyerAfCostCurrency,
                 appsflyerIsFirstLaunch, appsflyerCampaignID, appsflyerAfCid, appsflyerMediaSource,
                 appsflyerAdvertisingID, appsflyerAfStatus, appsflyerCostCentsUsd, appsflyerAfCostValue,
                 appsflyerAfCostModel, appsflyerAfAD, appsflyerIsRetargeting, appsflyerAdgroup, adjustID,
                 adjustTrackerToken, adjustNetwork, adjustCampaign, adjustAdGroup, adjustCreative,
                 adjustCostType, adjustCostAmount, adjustCostCurrency)
};

}  // namespace pinfall::sdk
