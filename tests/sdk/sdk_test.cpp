/*
 * Sets up and drives the SDK for its tests. The constructor gives the server replies that succeed,
 * Launch begins a fresh run with local services and a fixed device, and Start carries that run to
 * the end of the SDK's start-up. The remaining helpers read back what reached the server or the
 * disk and tap controls as a player would.
 */
#include "sdk_test.h"

#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_attribution.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_direct_ads.h"
#include "platform/local/local_install_referrer.h"
#include "sdk/core/orvane_main.h"
#include "sdk/orvane_hooks.h"

namespace pinfall::sdk {

std::vector<TestServer::Reply> BadReplies() {
  // They range from text that is not JSON, through JSON of the wrong shape, to a good body spoiled
  // by its status or transfer. The 100,000 open brackets would exhaust the stack of a parser that
  // recurses without a limit.
  return {
      {""},
      {"null"},
      {"[1]"},
      {"<html>Please log in</html>"},
      {R"({"configs":{"lives":1})"},
      {R"({"configs":[1],"errors":7})"},
      {R"({"configs":)" + std::string(100'000, '[')},
      {.body = "{}", .status = 500},
      {.body = "{}", .fault = TestServer::Fault::CutShort},
      {.body = std::string(65'536, ' '), .fault = TestServer::Fault::Endless},
  };
}

void OnThreads(int count, const std::function<void(int)>& work) {
  std::vector<std::jthread> threads;
  // The vector's destructor joins the threads, which is what makes the caller wait.
  for (int index = 0; index < count; ++index) threads.emplace_back(work, index);
}

EasternTimeZone::EasternTimeZone() {
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  if (const char* zone = std::getenv("TZ")) before = zone;
  // POSIX counts the offset westwards, so -7 means seven hours ahead of UTC.
  setenv("TZ", "<+07>-7", 1);
  tzset();
}

EasternTimeZone::~EasternTimeZone() {
  // A variable that was not set before has to be removed, since an empty one is not the same as
  // none.
  before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
  tzset();
}

SdkTest::SdkTest() {
  ServeConfigs("{}");
  server.Serve(kSinglePath, {"Request processed successfully.\n"});
  server.Serve(kBatchPath, {R"({"successCount":1,"failCount":0})"});
}

void SdkTest::Launch(std::chrono::hours later) {
  // Comes first: it puts the clock back to its starting time, so `later` does not add up over
  // several launches.
  Restart();
  if (!seed && drawnSeed) Random::SeedRun(*drawnSeed);
  Calendar::SetNow(Calendar::UtcNow() + later);
  Preferences::SetString("local_device_id", "Device-1");
  Preferences::SetString("local_advertising_id", "Ad-1");
  Platform::Install<Device, LocalDevice>().facts = {
      .name = "My Phone",
      .model = "Model X",
      .type = "Handheld",
      .operatingSystem = "OS 14",
      .processor = "CPU",
      .graphicsDevice = "GPU",
      .graphicsInterface = "GL",
      .screenWidth = 1080,
      .screenHeight = 1920,
      .screenDpi = 420,
      .language = "English",
      .cultureName = "en-US",
  };
  Platform::Install<AnalyticsBackend, LocalAnalytics>();
  Platform::Install<Attribution, LocalAttribution>();
  Platform::Install<ConsentService, LocalConsent>();
  Platform::Install<DirectAds, LocalDirectAds>();
  Platform::Install<InstallReferrer, LocalInstallReferrer>();
  OrvaneHooks::BeforeSplashScreen(settings);
  OrvaneHooks::AfterFirstSceneLoaded();
}

void SdkTest::Start(std::chrono::hours later) {
  Launch(later);
  OrvaneMain::Init();
  // A failed ASSERT returns from this method only, and the calling test runs on.
  ASSERT_TRUE(RunUntil(OrvaneMain::InitComplete, 1000));
}

void SdkTest::StopAndContinue() {
  engine->SetPaused(true);
  // Gives the pause a frame of its own before it ends.
  Step();
  engine->SetPaused(false);
}

std::vector<Json> SdkTest::Batched(std::string_view event) const {
  std::vector<Json> records;
  for (const TestServer::Request& request : server.Requests(kBatchPath)) {
    // A batch is an array of strings, each an envelope in JSON whose data is JSON text again,
    // hence three parses.
    for (const std::string& text : JsonUtil::FromJson<std::vector<std::string>>(request.body)) {
      const Json envelope = Json::Parse(text);
      if (envelope["event"] == Json(event)) records.push_back(Json::Parse(envelope["data"].AsString()));
    }
  }
  return records;
}

Json SdkTest::StoredOnDisk(std::string_view key) const {
  return Json::Parse(Files::Read(DataFile()).value())[key];
}

bool SdkTest::Click(std::string_view name) {
  for (const ReachableControl& control : Ui::ReachableControls()) {
    if (control.object->name != name) continue;
    Tap(control.screenPoint);
    // Returns at once because the tap may close the popup that the rest of the list came from.
    return true;
  }
  return false;
}

}  // namespace pinfall::sdk
