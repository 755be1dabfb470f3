/*
 * Fills in the header that records share, hands out their ids and queues them for sending. The
 * constructor copies the facts of player, device and attribution as they stand, so later changes
 * don't alter a record. Ids come from one shared random generator, and `apiId` from a stored
 * counter for each class name.
 */
#include "sdk/analytics/basic_log.h"

#include "engine/core/uuid.h"
#include "sdk/analytics/log_send_service.h"
#include "sdk/analytics/retention_check_service.h"
#include "sdk/attribution/orvane_advertising_id.h"
#include "sdk/attribution/orvane_apps_flyer_and_adjust.h"
#include "sdk/data/ov_data_pool.h"
#include "sdk/data/ov_device_info_repo.h"
#include "sdk/data/ov_player_info_repo.h"
#include "sdk/data/ov_time.h"

namespace pinfall::sdk {
namespace {

using Info = OvDeviceInfoRepo;
using Player = OvPlayerInfoRepo;

struct IdSource {
  std::mutex mutex;
  // With the sessions so far, so that two runs of one seed on one installation don't share ids.
  Random random{Random().Next() + OvDataPool::Instance().GetOrDefault(Player::SessionIDKey, 0)};
};
PerRun<IdSource> ids;

// Gives 0 when nothing is stored yet, then 1, 2 and so on. "OvActionLog" counts under the key
// "OvActionLogapp_id", so renaming the class or the suffix starts again at 0.
int NextApiId(const std::string& className) {
  return OvDataPool::Instance().Compute<int>(className + "app_id",
                                             [](std::optional<int> last) { return last ? *last + 1 : 0; });
}

}  // namespace

// The dereference is enough to make the source and fix its seed.
void LogIds::Init() { *ids; }

std::string LogIds::Next() {
  // Drawing an id changes the generator's state, so threads must take turns.
  const std::scoped_lock lock(ids->mutex);
  return NewUuid(ids->random);
}

// `adCount` leaves banners out: 3 interstitials and 2 rewards give 5. `idFv` isn't filled in here
// and keeps its default.
BasicLog::BasicLog(const std::string& className)
    : uuid(LogIds::Next()),
      appVersion(Info::AppVersion()),
      abTestingValue(Player::AbTestingValue()),
      abTestingVariable(Player::AbTestingVariable()),
      accountId(Player::AccountID()),
      installVersion(Player::InstallVersion()),
      installDay(OvTime::DateToString(Player::FirstLoginDate())),
      retentionDay(RetentionCheckService::Retention()),
      deviceId(Info::DeviceId()),
      gameId(Info::PackageName()),
      gameName(Info::GameName()),
      platform(Info::Platform()),
      level(Player::MaxPassedLevel()),
      clientCreateDate(OvTime::CurrentTimeMillis()),
      inAppCount(Player::InApp::InAppCount()),
      adCount(Player::Ad::AdCountOf(AdType::Interstitial) + Player::Ad::AdCountOf(AdType::Reward)),
      apiId(NextApiId(className)),
      advertisingId(OrvaneAdvertisingId::AdvertisingId()),
      deviceOs(Info::DeviceOs()),
      deviceName(Info::DeviceName()),
      deviceModel(Info::DeviceModel()),
      screenWidth(Info::ScreenWidth()),
      screenHeight(Info::ScreenHeight()),
      screenDpi(Info::ScreenDpi()),
      deviceGpu(Info::DeviceGpu()),
      deviceCpu(Info::DeviceCpu()),
      language(Info::Language()),
      attribution(OrvaneAppsFlyerAndAdjust::Facts()) {}

// `typeid` on the object finds its most derived class, so a subclass gets its own event name
// without an override.
std::string BaseOrvaneLog::Event() const { return ShortTypeName(typeid(*this)); }

void BaseOrvaneLog::Send() { LogSendService::Instance().Enqueue(DataWrapper(*this)); }

}  // namespace pinfall::sdk
