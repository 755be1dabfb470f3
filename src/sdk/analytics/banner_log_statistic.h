#pragma once

#include "sdk/analytics/log_wrappers.h"
#include "sdk/containers/ov_concurrent_dict.h"
#include "sdk/core/ov_singleton.h"

namespace pinfall::sdk {

struct BannerKey {
  NullableText AdWhere;
  NullableText AdPrecision;
  NullableText AdCountry;
  NullableText AdNetwork;
  NullableText AdMediation;

  auto operator<=>(const BannerKey&) const = default;
};

struct BannerValue {
  double AdRev = 0;
  // The last one that was given.
  std::optional<double> AdLtv;
};

// Sums the many small impressions of banners, and posts one record for each sum at every game stop.
class BannerLogStatistic : public OvSingleton<BannerLogStatistic> {
 public:
  BannerLogStatistic();

  // Any thread.
  static void Log(NullableText adWhere, NullableText adPrecision, NullableText adCountry, double adRev,
                  NullableText adNetwork, NullableText adMediation, std::optional<double> adLtv = {});

  // Empties the sums into one batch.
  BatchWrapper FlushCountMap();

 private:
  OvConcurrentDict<BannerKey, BannerValue> cache;
};

}  // namespace pinfall::sdk
