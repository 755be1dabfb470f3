#pragma once

#include <thread>

#include <gmock/gmock.h>

#include "platform/local/local_device.h"
#include "platform/platform.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/data/ov_data_pool.h"
#include "support/engine_test.h"
#include "support/test_server.h"

namespace pinfall::sdk {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

inline const std::string kConfigPath = "/kapigateway/abtestingservice/sdk-request/get-config";
inline const std::string kSinglePath = "/event-log-v2";
inline const std::string kBatchPath = "/batch/event-log-v2";

// Replies that must leave the SDK's state as it was.
std::vector<TestServer::Reply> BadReplies();

// Runs `work(index)` on that many threads at once, and waits for them.
void OnThreads(int count, const std::function<void(int)>& work);

// Puts the process seven hours ahead of UTC for as long as it lives.
struct EasternTimeZone {
  EasternTimeZone();
  ~EasternTimeZone();
  std::optional<std::string> before;
};

// The SDK as the app wires it, on a device with fixed facts, against one server for both services. A run
// begins at 16:00 local time on 7 January 2026.
class SdkTest : private EasternTimeZone, public EngineTest {
 protected:
  SdkTest();
  // Before the server goes.
  ~SdkTest() override { Quit(); }

  // Begins a new run, that much later than the first, and calls the hooks.
  void Launch(std::chrono::hours later = {});
  // `Launch`, and the start-up to its end.
  void Start(std::chrono::hours later = {});
  void StopAndContinue();

  void ServeConfigs(const std::string& configs) {
    server.Serve(kConfigPath, {R"({"configs":)" + configs + "}"});
  }
  // The records of that event in the batches that have arrived.
  std::vector<Json> Batched(std::string_view event) const;
  Path DataFile() const { return folder.path / "data/Sdk/Data.txt"; }
  Json StoredOnDisk(std::string_view key) const;

  static OvDataPool& Pool() { return OvDataPool::Instance(); }
  static LocalDevice& TheDevice() { return Platform::Get<Device, LocalDevice>(); }
  // False when a player could not hit a control of that name.
  bool Click(std::string_view name);

  // When set, each run that is left to draw its seed draws this one, as two installations may.
  std::optional<std::uint64_t> drawnSeed;
  TestServer server;
  SdkSettings settings{.eventLogUrl = server.Url(), .abTestingUrl = server.Url()};
};

}  // namespace pinfall::sdk
