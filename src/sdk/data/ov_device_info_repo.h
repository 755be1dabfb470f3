#pragma once

#include <string>

namespace pinfall::sdk {

// What the app and the device are. `Init` fills it on the main thread; after that any thread may read it. The
// texts are in lower case, except the id and the language.
class OvDeviceInfoRepo {
 public:
  // Before the splash screen.
  static void Init();

  static const std::string& PackageName();
  static const std::string& GameName();
  static const std::string& Platform();
  static const std::string& AppVersion();
  static const std::string& SdkCoreVersion();
  static const std::string& DeviceName();
  // Fixed by the first run.
  static const std::string& DeviceId();
  static const std::string& DeviceOs();
  static const std::string& DeviceModel();
  static int ScreenWidth();
  static int ScreenHeight();
  static float ScreenDpi();
  static const std::string& DeviceGpu();
  static const std::string& DeviceCpu();
  static const std::string& Language();

  // The best id that the device offers now.
  static std::string GetDeviceId();
  // A hash of the device's description, for one that offers none.
  static std::string CreateUniqueString();
};

}  // namespace pinfall::sdk
