#pragma once

#include <vector>

#include <sys/types.h>

#include "platform/device.h"
#include "platform/local/local_service.h"

namespace pinfall {

// This computer. Its ids are drawn once for each data folder, so they say nothing about the machine; while it
// does not succeed, it withholds the secure and the advertising id.
class LocalDevice : public Device, public LocalService {
 public:
  DeviceFacts facts = ReadHostFacts();
  // The program that opens addresses. Only the windowed game names one: tests just read `openedUrls`.
  std::string urlOpener;
  std::vector<std::string> openedUrls;

  const DeviceFacts& Facts() const override { return facts; }
  std::optional<std::string> SecureId() override;
  std::optional<std::string> AdvertisingId() override;
  std::string UniqueIdentifier() override;
  void OpenUrl(const std::string& url) override;

 private:
  static DeviceFacts ReadHostFacts();

  std::vector<pid_t> runningOpeners;
};

}  // namespace pinfall
