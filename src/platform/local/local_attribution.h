#pragma once

#include "platform/attribution.h"
#include "platform/local/local_service.h"

namespace pinfall {

// Writes to the analytics file as "adjust". While it is set to fail, a start reports no record.
class LocalAttribution : public Attribution, public LocalService {
 public:
  // What a start reports.
  AdjustAttribution attribution{.adid = "local-attribution-id",
                                .network = "Organic",
                                .trackerName = "Organic",
                                .trackerToken = "local"};
  // What it was last started with.
  std::optional<AttributionConfig> startedWith;

  void Start(AttributionConfig config) override;
  std::string DeviceId() const override { return startedWith ? attribution.adid : ""; }
  // Named by its token.
  void TrackEvent(const AttributionEvent& event) override;
  // Written as the event "ad_revenue".
  void TrackAdRevenue(const AdRevenue& revenue) override;
};

}  // namespace pinfall
