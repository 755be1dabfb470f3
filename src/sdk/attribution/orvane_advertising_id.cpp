/*
 * Keeps the advertising id for the run under a lock, from the data store at first and from the
 * platform once that gives one.
 */
#include "sdk/attribution/orvane_advertising_id.h"

#include "platform/device.h"
#include "platform/platform.h"
#include "sdk/data/ov_data_pool.h"
#include "sdk/data/ov_player_info_repo.h"

namespace pinfall::sdk {
namespace {

constexpr const char* kIdKey = "orvane_analytics_advertising_id";

struct Known {
  std::mutex mutex;
  NullableText id;
};
PerRun<Known> known;

void Remember(std::string id) {
  const std::scoped_lock lock(known->mutex);
  known->id = std::move(id);
}

}  // namespace

NullableText OrvaneAdvertisingId::AdvertisingId() {
  const std::scoped_lock lock(known->mutex);
  return known->id;
}

Steps OrvaneAdvertisingId::Init() {
  // Lets callers have the id of an earlier run even when the platform gives none now. With none
  // stored it is an empty text, no longer null.
  Remember(OvDataPool::Instance().GetOrDefault<std::string>(kIdKey, ""));
  if (const NullableText id = Platform::Get<Device>().AdvertisingId()) {
    Remember(*id);
    OvDataPool::Instance().Save(kIdKey, *id);
    OvPlayerInfoRepo::SelfDefine::AddProperty("advertisingId", *id);
  }
  co_yield {};
}

}  // namespace pinfall::sdk
