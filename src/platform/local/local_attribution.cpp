/*
 * Turns attribution events and ad revenue into lines of the analytics file, under one backend
 * name. A start only stores its configuration and reports the record; tracking does not check that
 * a start came first.
 */
#include "platform/local/local_attribution.h"

#include "platform/local/analytics_file.h"

namespace pinfall {
namespace {

constexpr std::string_view kBackend = "adjust";

}  // namespace

void LocalAttribution::Start(AttributionConfig config) {
  startedWith = std::move(config);
  // The callback is copied out, so the pending answer does not depend on `startedWith`, which
  // another start replaces.
  if (const auto report = startedWith->onAttributionChanged)
    Answer([report, record = Fails() ? std::nullopt : std::optional(attribution)] { report(record); });
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
  Json::Object params;
  if (event.revenue) {
    params = {{"revenue", *event.revenue},
              {"currency", event.currency},
              {"productId", event.productId},
              {"transactionId", event.transactionId}};
  }
  // These follow the revenue fields, and a name that is already there is not looked for.
  for (const auto& [name, value] : event.callbackParameters) params.push_back({name, value});
  AnalyticsFile::Append(kBackend, event.token, std::move(params));
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  AnalyticsFile::Append(kBackend, "ad_revenue",
                        {{"source", revenue.source},
                         {"revenue", revenue.revenue},
                         {"currency", revenue.currency},
                         {"network", revenue.network},
                         {"unit", revenue.unit},
                         {"placement", revenue.placement}});
}

}  // namespace pinfall
