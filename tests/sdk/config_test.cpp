/*
 * Checks how the remote configuration is requested, applied, stored and read back. A test puts a
 * reply on the server and starts a run, and the SDK fills the fields of Tuning from the reply's
 * configs. Stored data outlives a run, so a second Start or Launch shows what the next run sends
 * or falls back on.
 */
#include <latch>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "sdk/analytics/logs.h"
#include "sdk/config/orvane_config.h"
#include "sdk/config/ov_config_repo.h"
#include "sdk/data/ov_player_info_repo.h"
#include "sdk_test.h"

namespace pinfall::sdk {
namespace {

using Config = SdkTest;

// The initial values are the defaults that stand when no usable reply came. The order in
// PINFALL_FIELDS is the order of the JSON texts below.
struct Tuning : OrvaneConfig {
  int lives = 3;
  bool hard = false;
  std::string shop = "a";
  PINFALL_FIELDS(lives, hard, shop)
};

// Asks for the instance each time, because an update puts a new one in place and leaves the old
// one unchanged.
std::string CurrentTuning() { return JsonUtil::ToJson(*OrvaneConfig::Instance<Tuning>()); }

const std::string kDefaults = R"({"lives":3,"hard":false,"shop":"a"})";
const std::string kTuned = R"({"lives":5,"hard":true,"shop":"b"})";
// The field list names shop twice and gone has no value, while lives is tuned but not listed. A
// report must therefore hold shop once, gone as empty, and no lives.
const TestServer::Reply kAssignment{
    R"({"runningAbTesting":"T1","abTestingFields":["shop","hard","shop","gone"],"campaignMeta":{"z":true,"a":false},)"
    R"("configs":{"$type":"Evil, Lib","lives":5,"hard":true,"shop":"b"}})"};

// The first run has no assignment to report; the second sends back the one that the first
// received, with the purchase and the ad counted in.
TEST_F(Config, TheRequestCarriesThePlayerAndTheLastAssignment) {
  server.Serve(kConfigPath, kAssignment);
  Start();
  OvInAppLog("pack", 3, "USD", "shop", "t", "p", 1);
  OvAdLog(AdType::Reward, "home", 1, 2);
  OvPlayerInfoRepo::SelfDefine::AddProperty("level", "mine");
  // Past midnight in UTC, though not 24 hours.
  Start(16h);

  const auto requests = server.Requests(kConfigPath);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/json");
  const std::string device =
      R"("properties":{"platform":"android","appversion":"1.0.0","deviceId":"Device-1","deviceName":"my phone",)"
      R"("deviceOs":"os 14","firstLogin":1767776400000,"installVersion":"1.0.0","accountId":"Device-1",)";
  EXPECT_EQ(
      requests[0].body,
      R"({"runningAbTesting":null,"packageName":"test.pinfall","abTestingConfigs":{},"campaignMeta":{},)" +
          device +
          R"("level":0,"adLtv":null,"interAdCount":0,"rewardAdCount":0,"inAppCount":0,"inAppMax":0.0,)"
          R"("inAppTotal":0.0,"inAppCurrency":"unknown","retentionDay":0,"advertisingId":"Ad-1"}})");
  // The first login is at 09:00 UTC, so 16 hours later it is 01:00 on the next day and
  // retentionDay is 1. The game's own level takes the place of the built-in one.
  EXPECT_EQ(
      requests[1].body,
      R"({"runningAbTesting":"T1","packageName":"test.pinfall","abTestingConfigs":{"shop":"b","hard":true,)"
      R"("gone":null},"campaignMeta":{"z":true,"a":false},)" +
          device +
          R"("level":"mine","adLtv":2.0,"interAdCount":0,"rewardAdCount":1,"inAppCount":1,"inAppMax":3.0,)"
          R"("inAppTotal":3.0,"inAppCurrency":"USD","retentionDay":1,"advertisingId":"Ad-1"}})");
}

// The server holds its reply until the latch opens, which this thread does only after its checks.
// A main thread that waited for the reply would hang here.
TEST_F(Config, FollowsAReplyAndNeverMakesTheMainThreadWaitForIt) {
  std::latch answer(1);
  server.Handle(kConfigPath, [&](const auto&) {
    answer.wait();
    return kAssignment;
  });
  Launch();
  int updates = 0;
  // Counts only calls on the main thread, so a single update also proves where it was reported.
  OrvaneConfig::OnUpdateFromNet->Add(
      [&updates, main = std::this_thread::get_id()] { updates += std::this_thread::get_id() == main; });
  OrvaneMain::Init();
  while (OrvaneConfig::UpdateFromNet() != ExecState::Processing) engine->Step(0.001);
  // Held across the update to show that a reader's copy does not change under it.
  const auto before = OrvaneConfig::Instance<Tuning>();
  EXPECT_EQ(OrvaneConfig::AbTestingString(), "");
  EXPECT_FALSE(OrvaneMain::InitComplete());

  answer.count_down();
  ASSERT_TRUE(RunUntil(OrvaneMain::InitComplete, 1000));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(before->lives, 3);
  EXPECT_EQ(CurrentTuning(), kTuned);
  EXPECT_EQ(OrvaneConfig::AbTestingString(), "shop:b_hard:True_gone:");
}

// One good run fills the store. Every later run fails to update and must still end up with the
// stored values.
TEST_F(Config, SurvivesRestartsWhateverGoesWrongWithLaterReplies) {
  ServeConfigs(kTuned);
  Start();
  // Offline, not even a good reply gets through.
  std::vector<std::pair<bool, TestServer::Reply>> runs{{false, kAssignment}};
  for (const TestServer::Reply& reply : BadReplies()) runs.emplace_back(true, reply);
  for (const auto& [online, reply] : runs) {
    SCOPED_TRACE(reply.body.substr(0, 40));
    server.Serve(kConfigPath, reply);
    Launch();
    Application::SetOnline(online);
    OrvaneConfig::OvConfigInit::UpdateFromWeb();
    EXPECT_EQ(OrvaneConfig::UpdateFromNet(), ExecState::Failed);
    EXPECT_EQ(CurrentTuning(), kTuned);
  }
  // Each part is stored under two names, the configs in full both times.
  EXPECT_EQ(StoredOnDisk("ORVANE_CONFIG_VER_2_").AsString(),
            R"({"runningAbTesting":null,"abTestingFields":[],"campaignMeta":{},"configs":)" + kTuned +
                R"(,"AbTestingField":[],"CampaignMeta":{},"Configs":)" + kTuned + "}");
}

// Names match in any case, and text and numbers are converted, as "5" to 5 or 1.5 to "1.5". One
// value that cannot be converted, such as 1e30 for an int, discards the whole set, so hard stays
// false as well.
TEST_F(Config, ConvertsWhatItCanAndOtherwiseKeepsAllDefaults) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"LIVES":"5","Hard":"True","SHOP":"x","shop":"b"})", kTuned},
      {R"({"shop":1.5})", R"({"lives":3,"hard":false,"shop":"1.5"})"},
      {R"({"hard":true,"lives":"many"})", kDefaults},
      {R"({"hard":true,"lives":1e30})", kDefaults},
  };
  for (const auto& [configs, expected] : cases) {
    ServeConfigs(configs);
    Start();
    EXPECT_EQ(CurrentTuning(), expected) << configs;
  }
}

// The short start shows that no time-out was waited for. The 16 seconds and the quit give delayed
// sends a chance to show up.
TEST_F(Config, WithoutAddressesStartUpTakesAFewFramesAndTalksToNobody) {
  settings = {};
  Start();
  EXPECT_LT(Time::Now(), 0.3);
  EXPECT_EQ(CurrentTuning(), kDefaults);
  RunFor(16);
  Quit();
  EXPECT_THAT(server.Requests(), IsEmpty());
}

}  // namespace

}  // namespace pinfall::sdk
