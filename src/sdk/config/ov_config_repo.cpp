/*
 * Keeps the last reply in memory as an immutable object behind a shared pointer, and in the data
 * pool for later runs. Readers copy the pointer under the mutex and work without it, so a reply
 * that is replaced meanwhile stays whole for them.
 */
#include "sdk/config/ov_config_repo.h"

#include "sdk/data/ov_data_pool.h"

namespace pinfall::sdk {
namespace {

struct Stored {
  std::mutex mutex;
  std::shared_ptr<const ConfigResponse> response = std::make_shared<ConfigResponse>(
      OvDataPool::Instance().GetOrSet(OvConfigRepo::Config, ConfigResponse()));
};
PerRun<Stored> stored;

std::shared_ptr<const ConfigResponse> Response() {
  const std::scoped_lock lock(stored->mutex);
  return stored->response;
}

}  // namespace

void OvConfigRepo::Save(ConfigResponse reply) {
  // Must come first, because the last line moves `reply` away.
  OvDataPool::Instance().Save(Config, reply);
  const std::scoped_lock lock(stored->mutex);
  stored->response = std::make_shared<ConfigResponse>(std::move(reply));
}

ValueMap OvConfigRepo::Configs() { return Response()->configs; }
bool OvConfigRepo::HasConfigs() {
  // One copy for both iterators, since two calls would give iterators of different maps.
  const ValueMap configs = Configs();
  return configs.begin() != configs.end();
}
ValueMap OvConfigRepo::NonTestConfigs() { return Response()->NonTestConfigs(); }
ValueMap OvConfigRepo::TestingConfigs() { return Response()->TestingConfigs(); }
NullableText OvConfigRepo::RunningAbTesting() { return Response()->runningAbTesting; }
OrderedMap<bool> OvConfigRepo::CampaignMeta() { return Response()->campaignMeta; }

}  // namespace pinfall::sdk
