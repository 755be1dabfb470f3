/*
 * Checks that the device's two ids differ and outlast a restart, and that an address reaches the
 * opener program unchanged.
 */
#include "platform/local/local_device.h"

#include <thread>

#include "support/engine_test.h"

namespace pinfall {
namespace {

using LocalDeviceTest = EngineTest;

TEST_F(LocalDeviceTest, KeepsItsIdsFromRunToRun) {
  const auto advertisingId = LocalDevice().AdvertisingId();
  const auto secureId = LocalDevice().SecureId();
  EXPECT_NE(secureId, advertisingId);
  Restart();
  EXPECT_EQ(LocalDevice().SecureId(), secureId);
  EXPECT_EQ(LocalDevice().AdvertisingId(), advertisingId);
}

TEST_F(LocalDeviceTest, HandsAnAddressToTheOpenerAsOneArgumentThatNoShellHasRead) {
  LocalDevice device;
  // With touch as the opener, a file of exactly that name appears only if the address arrived
  // whole.
  device.urlOpener = "touch";
  const Path address = folder.path / "a b; $(c) `d`";
  device.OpenUrl("--version");
  device.OpenUrl(address);
  // The opener may finish later, so this polls for up to 30 s.
  for (int tries = 0; tries < 3000 && !exists(address); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(exists(address));
  EXPECT_EQ(device.openedUrls.size(), 1u);
}

}  // namespace

}  // namespace pinfall
