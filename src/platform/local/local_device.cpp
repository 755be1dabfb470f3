/*
 * Supplies ids for this computer and hands addresses to another program. An id is drawn when it is
 * first asked for and read back from the preferences after that.
 */
#include "platform/local/local_device.h"

#include <array>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/uuid.h"

namespace pinfall {
namespace {

std::string StoredId(std::string_view key) {
  // An empty stored value counts as missing and is replaced.
  if (Preferences::GetString(key).empty()) {
    Random random;
    Preferences::SetString(key, NewUuid(random));
  }
  return Preferences::GetString(key);
}

}  // namespace

std::optional<std::string> LocalDevice::SecureId() {
  if (behaviour != Behaviour::Succeed) return std::nullopt;
  return UniqueIdentifier();
}

std::optional<std::string> LocalDevice::AdvertisingId() {
  if (behaviour != Behaviour::Succeed) return std::nullopt;
  return StoredId("local_advertising_id");
}

std::string LocalDevice::UniqueIdentifier() { return StoredId("local_device_id"); }

void LocalDevice::OpenUrl(const std::string& url) {
  // The opener would take it for an option.
  if (url.empty() || url.starts_with('-')) return;
  Log::Info("[Device] Open {}", url);
  openedUrls.push_back(url);
  if (urlOpener.empty()) return;

  // Collects openers that have finished, which would otherwise stay behind as zombies. `WNOHANG`
  // keeps the game from waiting: 0 means still running, and any other result drops the entry.
  std::erase_if(runningOpeners, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
  // The list must end with a null pointer. No shell is involved, so special characters in the
  // address are passed on unchanged.
  std::array arguments{urlOpener.data(), openedUrls.back().data(), static_cast<char*>(nullptr)};
  pid_t opener = 0;
  if (posix_spawnp(&opener, urlOpener.c_str(), nullptr, nullptr, arguments.data(), environ) == 0) {
    runningOpeners.push_back(opener);
  } else {
    Log::Alert(fmt::format("can't start {} to open {}", urlOpener, url));
  }
}

}  // namespace pinfall
