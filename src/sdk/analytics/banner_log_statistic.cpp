/*
 * Adds up banner revenue under a key of five texts, and turns the sums into records when the game
 * stops. Impressions may arrive from other threads while a flush is emptying the dictionary.
 */
#include "sdk/analytics/banner_log_statistic.h"

#include "sdk/analytics/logs.h"
#include "sdk/core/ov_game_obj.h"
#include "sdk/core/stop_threads.h"

namespace pinfall::sdk {

BannerLogStatistic::BannerLogStatistic() {
  // The sums are taken in the handler itself, and only the sending is passed on.
  OvGameObj::OnGameStop->Add([this] { StopThreads::Start([batch = FlushCountMap()] { batch.Send(); }); });
}

void BannerLogStatistic::Log(NullableText adWhere, NullableText adPrecision, NullableText adCountry,
                             double adRev, NullableText adNetwork, NullableText adMediation,
                             std::optional<double> adLtv) {
  const BannerKey key{std::move(adWhere), std::move(adPrecision), std::move(adCountry), std::move(adNetwork),
                      std::move(adMediation)};
  Instance().cache.Compute(key, [&](const std::optional<BannerValue>& stored) {
    BannerValue sum = stored.value_or(BannerValue());
    sum.AdRev += adRev;
    if (adLtv) sum.AdLtv = adLtv;
    return sum;
  });
}

BatchWrapper BannerLogStatistic::FlushCountMap() {
  MessageBatch batch;
  for (const auto& [key, staleSum] : cache.Snapshot()) {
    // The snapshot serves only for its keys. Removing returns the current sum, so an impression
    // added since the snapshot still counts, and one added later starts a new sum.
    const std::optional<BannerValue> sum = cache.Remove(key);
    if (!sum) continue;
    batch.records.push_back(std::make_unique<OvAdLog>(AdType::Banner, key.AdWhere, key.AdPrecision,
                                                      key.AdCountry, sum->AdRev, key.AdNetwork,
                                                      key.AdMediation, 0, sum->AdLtv));
  }
  return batch.Wrap();
}

}  // namespace pinfall::sdk
