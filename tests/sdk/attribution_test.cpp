/*
 * Checks how facts from the advertising, attribution, analytics and install referrer services
 * reach the SDK. The local services can be told to succeed or fail, and a test compares what the
 * SDK then reports. Facts that one run has stored are read back in a later one.
 */
#include "platform/local/local_analytics.h"
#include "platform/local/local_attribution.h"
#include "platform/local/local_install_referrer.h"
#include "sdk/attribution/android_referrer.h"
#include "sdk/attribution/orvane_advertising_id.h"
#include "sdk/attribution/orvane_apps_flyer_and_adjust.h"
#include "sdk/attribution/orvane_firebase.h"
#include "sdk_test.h"

namespace pinfall::sdk {
namespace {

using AttributionTest = SdkTest;

// The first run stores its facts and the second has both services fail, so its answers can only
// come from the store. AppsFlyer was never heard, and its absence must not leave an empty entry
// behind.
TEST_F(AttributionTest, AnEarlierRunsFactsServeWhileTheServicesSayNothing) {
  Start();
  OrvaneAppsFlyerAndAdjust::OnAttributionChanged(AdjustAttribution{.campaign = "Spring", .costAmount = 0.25});

  // Launch leaves a gap before Init in which the services can be made to fail.
  Launch();
  TheDevice().behaviour = Behaviour::Fail;
  Platform::Get<Attribution, LocalAttribution>().behaviour = Behaviour::Fail;
  OrvaneMain::Init();
  ASSERT_TRUE(RunUntil(OrvaneMain::InitComplete, 1000));
  EXPECT_EQ(OrvaneAdvertisingId::AdvertisingId(), "Ad-1");
  EXPECT_EQ(OrvaneAppsFlyerAndAdjust::Facts().adjustCampaign, "Spring");
  EXPECT_EQ(OrvaneAppsFlyerAndAdjust::Facts().adjustCostAmount, "0.25");
  EXPECT_EQ(OrvaneAppsFlyerAndAdjust::AdjustCampaign(), "Spring");
  EXPECT_THAT(OrvaneAppsFlyerAndAdjust::AdjustConversionData(), testing::HasSubstr(R"("campaign":"Spring")"));
  EXPECT_EQ(OrvaneAppsFlyerAndAdjust::AppsflyerAdvertisingID(), std::nullopt);
  EXPECT_EQ(OrvaneAppsFlyerAndAdjust::AppsflyerConversionData(), "");
  EXPECT_FALSE(Pool().HasKey(OrvaneAppsFlyerAndAdjust::AppsflyerConversionDataKey));
}

// The first call finds no check and must pass quietly. The handler refers to a local counter, so
// it is taken away before the test ends.
TEST(AdjustSettings, AreCheckedOnlyWhenACheckIsSet) {
  int checks = 0;
  const OrvaneAdjustSettings settings;
  settings.OnValidate();
  *OrvaneAdjustSettings::validateEvent = [&checks] { ++checks; };
  settings.OnValidate();
  EXPECT_EQ(checks, 1);
  *OrvaneAdjustSettings::validateEvent = nullptr;
}

// The token is there in both rounds; only the user id depends on the backend.
TEST_F(AttributionTest, TheAnalyticsBackendGetsTheUserIdOnlyWhenItIsAvailable) {
  for (const Behaviour behaviour : {Behaviour::Succeed, Behaviour::Fail}) {
    Start();
    auto& backend = Platform::Get<AnalyticsBackend, LocalAnalytics>();
    backend.behaviour = behaviour;
    SceneObject::Create("Backend").Add<OrvaneFirebase>();
    Step(3);
    EXPECT_EQ(backend.userId, behaviour == Behaviour::Succeed ? "Device-1" : "");
    EXPECT_NE(*OrvaneFirebase::firebaseToken, "");
  }
}

// Three questions bring two callbacks: one with the referrer, and one failure from the last two.
TEST_F(AttributionTest, TheReferrerOrItsFailureReachesTheCaller) {
  Launch();
  auto& store = Platform::Get<InstallReferrer, LocalInstallReferrer>();
  std::string heard;
  const auto ask = [&] {
    AndroidReferrer::GetInstallReferrer([&](const auto& text) { heard += "+" + text; },
                                        [&](const auto& text) { heard += "-" + text; });
    Step();
  };
  for (const char* referrer : {"link", ""}) {
    store.referrer = referrer;
    ask();
  }
  store.behaviour = Behaviour::Fail;
  ask();
  EXPECT_EQ(heard, "+link-Unknown");
}

}  // namespace

}  // namespace pinfall::sdk
