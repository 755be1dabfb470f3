/*
 * Gathers the facts about app and device once and serves them from one per-run record. Init must
 * come before the getters, as it copies the platform's facts, puts chosen texts in lower case and
 * settles the device id through the data pool. The getters then only read the record, and those
 * for texts hand out references into it.
 */
#include "sdk/data/ov_device_info_repo.h"

#include "engine/core/application.h"
#include "engine/core/crypto.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "sdk/data/ov_data_pool.h"

namespace pinfall::sdk {
namespace {

constexpr const char* kDeviceIdKey = "OvDeviceInfoRepo_Device_Id";
constexpr std::size_t kShortestId = 4;

struct Info {
  std::string packageName;
  std::string gameName;
  std::string platform = "android";
  std::string appVersion;
  std::string sdkCoreVersion = "2.2.4";
  std::string deviceId;
  DeviceFacts device;
};
PerRun<Info> info;

// Turns down a missing id, one under four characters such as "abc", and "unknown" in whatever
// letter case.
bool IsValidId(const NullableText& id) {
  return id && id->size() >= kShortestId && ToLower(*id) != "unknown";
}

}  // namespace

void OvDeviceInfoRepo::Init() {
  info->packageName = ToLower(Application::Identifier());
  info->gameName = ToLower(Application::Name());
  info->appVersion = ToLower(Application::Version());
  // The reference is to the copy kept in info, so the loop below changes that copy and not the
  // platform's facts.
  DeviceFacts& device = info->device = pinfall::Platform::Get<Device>().Facts();
  for (std::string* text :
       {&device.name, &device.operatingSystem, &device.model, &device.graphicsDevice, &device.processor}) {
    *text = ToLower(*text);
  }
  // A stored id that can't be read is replaced: start-up must not fail over it.
  info->deviceId = OvDataPool::Instance().Compute<std::string>(kDeviceIdKey, [](const NullableText& stored) {
    // Compute stores what this returns, so a later run finds the id here and does not ask the
    // device again, even if the device would now offer another.
    return stored && !stored->empty() ? *stored : GetDeviceId();
  });
}

std::string OvDeviceInfoRepo::GetDeviceId() {
  Device& device = pinfall::Platform::Get<Device>();
  // The ids are tried in order of preference, and one that fails the test gives way to the next.
  // Changing the order changes the id that a new installation gets, but not one already stored.
  if (const NullableText id = device.SecureId(); IsValidId(id)) return *id;
  if (const NullableText id = device.AdvertisingId(); IsValidId(id)) return *id;
  if (const NullableText id = CreateUniqueString(); IsValidId(id)) return *id;
  return device.UniqueIdentifier();
}

std::string OvDeviceInfoRepo::CreateUniqueString() {
  const DeviceFacts& device = pinfall::Platform::Get<Device>().Facts();
  // These facts come straight from the platform, not from the lower-case copy in info; hashing
  // that copy would give another id. The same four facts give the same hash on each call.
  return ToHex(Sha1(device.model + device.type + device.graphicsDevice + device.graphicsInterface));
}

const std::string& OvDeviceInfoRepo::PackageName() { return info->packageName; }
const std::string& OvDeviceInfoRepo::GameName() { return info->gameName; }
const std::string& OvDeviceInfoRepo::Platform() { return info->platform; }
const std::string& OvDeviceInfoRepo::AppVersion() { return info->appVersion; }
const std::string& OvDeviceInfoRepo::SdkCoreVersion() { return info->sdkCoreVersion; }
const std::string& OvDeviceInfoRepo::DeviceName() { return info->device.name; }
const std::string& OvDeviceInfoRepo::DeviceId() { return info->deviceId; }
const std::string& OvDeviceInfoRepo::DeviceOs() { return info->device.operatingSystem; }
const std::string& OvDeviceInfoRepo::DeviceModel() { return info->device.model; }
int OvDeviceInfoRepo::ScreenWidth() { return info->device.screenWidth; }
int OvDeviceInfoRepo::ScreenHeight() { return info->device.screenHeight; }
float OvDeviceInfoRepo::ScreenDpi() { return info->device.screenDpi; }
const std::string& OvDeviceInfoRepo::DeviceGpu() { return info->device.graphicsDevice; }
const std::string& OvDeviceInfoRepo::DeviceCpu() { return info->device.processor; }
const std::string& OvDeviceInfoRepo::Language() { return info->device.language; }

}  // namespace pinfall::sdk
