/*
 * Drives the ad service through a local mediation network and checks the order in which things
 * happen. Hooks, request callbacks and analytics event names all append a string to one list,
 * notes, so a single comparison covers them together. Apart from the first, the tests call Start
 * to initialise and drop the loading events, ask for an ad, and compare what Happened returns.
 * Where a test reads notes directly, no frame has run since the request, which proves that the
 * effects came inside the call.
 */
#include "framework/services/ads_service.h"

#include <gmock/gmock.h>

#include "engine/core/preferences.h"
#include "engine/ui/ui.h"
#include "framework/services/ads_service_iron_source.h"
#include "framework/services/analytic_service.h"
#include "platform/local/local_attribution.h"
#include "platform/local/local_mediation.h"
#include "platform/platform.h"
#include "support/analytics_lines.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdsServiceTest : public EngineTest {
 protected:
  AdsServiceTest() {
    Platform::Install<Attribution, LocalAttribution>();
    ads.adsService = ads.Object().Add<AdsServiceIronSource>();
    *AdsService::hooks = {
        .stopMusic = Note("music off"),
        .resumeMusic = Note("music on"),
        .deviceId = [] { return "device"; },
        .logImpression = [this](const auto& impression,
                                const auto& at) { Note(impression.adUnit + " at " + at)(); },
        .rewardedShow = {.firebase = "rewarded_show"},
        .rewardedDisplayed = {.firebase = "rewarded_displayed"},
        .interstitialShow = {.firebase = "inters_show"},
        .interstitialDisplayed = {.firebase = "inters_displayed"},
        .interstitialAtPlacement = "ad_interstitial_{0}"};
    AnalyticService::hooks->logToFirebase = [this](const std::string& name, const auto&) { Note(name)(); };
  }

  Action Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }
  // Lets the network answer, and takes everything that has happened since the last call.
  std::vector<std::string> Happened() {
    // Emptying the list here means that a comparison sees just the events since the previous one,
    // so a forgotten call shifts old events into the next expectation.
    Step(4);
    return std::exchange(notes, {});
  }

  void Start() {
    ads.Init(true);
    Happened();
  }
  void AskForVideo() {
    // The two names travel apart: gift turns up in the logged impression, slot as the placement of
    // the attribution event.
    ads.ShowRewardVideo(Note("watched"), Note("failed"), Note("closed"), {}, "gift", "slot");
  }
  void AskForInterstitial() { ads.ShowInterstitial(Note("succeeded"), Note("failed"), {}, 0, "win"); }

  // Must return void, because FAIL returns from this function alone; the calling test goes on
  // after a missing control.
  void Press(std::string_view name) {
    for (const ReachableControl& control : Ui::ReachableControls()) {
      if (control.object->name == name) return Tap(control.screenPoint);
    }
    FAIL() << "no control named " << name;
  }
  static bool Shows(const std::string& text) { return std::ranges::count(Ui::VisibleTexts(), text) > 0; }

  // Members are initialised in this order and before the constructor body, so the network is
  // installed before the service is fetched and the backend added.
  LocalMediation& network = Platform::Install<MediationNetwork, LocalMediation>();
  AdsService& ads = AdsService::Instance();
  std::vector<std::string> notes;
};

TEST_F(AdsServiceTest, NothingHappensBeforeInitAndASecondInitDoublesNothing) {
  AskForVideo();
  AskForInterstitial();
  EXPECT_THAT(Happened(), IsEmpty());

  Preferences::SetInt("IronSource_SetTest", 1);
  ads.Init(false);
  EXPECT_THAT(Happened(), ElementsAre("ads_reward_load", "ads_inter_load_success"));
  EXPECT_EQ(network.setup.consent, false);
  EXPECT_EQ(network.setup.userId, "device");
  EXPECT_EQ(network.setup.metaData["is_test_suite"], "enable");
  ads.Init(false);
  // The ads load again, but a handler registered twice would list each event twice.
  EXPECT_THAT(Happened(), ElementsAre("ads_reward_load", "ads_inter_load_success"));
}

TEST_F(AdsServiceTest, AWatchedVideoRewardsOnceAndTheNextIsLoaded) {
  Start();
  AskForVideo();
  EXPECT_THAT(Happened(), ElementsAre("music off", "rewarded_show", "ads_reward_show_success",
                                      "rewarded_video at gift", "ad_impression"));
  EXPECT_TRUE(Shows("Test ad"));
  EXPECT_EQ(AnalyticsLines("adjust").at(0)["params"]["placement"], Json("slot"));

  Press("Visit");
  // Three seconds are enough to earn the reward; the next test shows that 2.7 are not. Reward and
  // close each resume the music, hence two notes of it.
  RunFor(3);
  Press("Close");
  EXPECT_THAT(Happened(), ElementsAre("ads_reward_click", "rewarded_displayed", "watched", "music on",
                                      "ads_reward_complete", "closed", "music on", "ads_reward_load"));
  EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
}

TEST_F(AdsServiceTest, AVideoClosedEarlyGivesNoReward) {
  Start();
  AskForVideo();
  Happened();
  RunFor(2.7f);
  Press("Close");
  EXPECT_THAT(Happened(), ElementsAre("closed", "music on", "ads_reward_load"));
}

TEST_F(AdsServiceTest, AFailedShowRunsTheFailureCallbacks) {
  Start();
  // Switched after Start, so the ads are already loaded and it is the showing that fails.
  network.behaviour = Behaviour::Fail;
  AskForVideo();
  EXPECT_THAT(Happened(),
              ElementsAre("music off", "rewarded_show", "failed", "music on", "ads_reward_show_fail"));
  AskForInterstitial();
  EXPECT_THAT(Happened(),
              ElementsAre("music off", "inters_show", "ad_interstitial_win", "failed", "music on"));
  EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
}

TEST_F(AdsServiceTest, AVideoThatIsNotLoadedIsAwaitedForFiveSeconds) {
  network.behaviour = Behaviour::StaySilent;
  Start();
  AskForVideo();
  RunFor(4.8f);
  // Happened itself runs four frames, so the wait so far is slightly more than 4.8 seconds and
  // must stay under five.
  EXPECT_THAT(Happened(), ElementsAre("music off", "rewarded_show"));
  RunFor(0.2f);
  EXPECT_THAT(Happened(), ElementsAre("failed", "music on"));
  EXPECT_TRUE(WasLogged("LogEventVideoAdsShowNotReady :: Timeout"));

  // The panel outlives the request, and must not stand in the player's way meanwhile.
  EXPECT_TRUE(Shows("Loading ad..."));
  Tap({540, 1860});
  EXPECT_FALSE(Ui::IsPointerOverUi());
  RunFor(25);
  EXPECT_FALSE(Shows("Loading ad..."));

  network.behaviour = Behaviour::Succeed;
  AskForVideo();
  Happened();
  EXPECT_TRUE(Shows("Test ad"));
}

TEST_F(AdsServiceTest, OfflineAVideoFailsAtOnceAndTheBannerIsRetried) {
  Application::SetOnline(false);
  Start();
  AskForVideo();
  EXPECT_THAT(notes, ElementsAre("music off", "rewarded_show", "failed", "music on"));

  // Asked for while offline and not repeated, so the banner seen later comes from the service's
  // own retry.
  ads.ShowBanner();
  Application::SetOnline(true);
  EXPECT_TRUE(RunUntil([] { return Shows("Test banner"); }));
}

TEST_F(AdsServiceTest, AnInterstitialSucceedsWhenClosedAndOutlivesASceneLoad) {
  // Without this the scene load below would destroy the service's object while its ad is open.
  Scenes::MakePersistent(ads.Object());
  Start();
  AskForInterstitial();
  // Read before any frame runs, so the time is taken when the ad is asked for, not when it closes.
  EXPECT_EQ(ads.LastInterstitialAdsDateTime(), Calendar::LocalNow());
  EXPECT_THAT(Happened(), ElementsAre("music off", "inters_show", "ad_interstitial_win", "ads_inter_show",
                                      "interstitial at win", "ad_impression"));
  Scenes::Register("Next", [](Scene&) {});
  Scenes::Load("Next");
  Step();
  Press("Close");
  EXPECT_THAT(Happened(), ElementsAre("inters_displayed", "succeeded", "music on", "ads_inter_load_success"));
  EXPECT_EQ(ads.InterstitialShowedCount(), 1);
}

TEST_F(AdsServiceTest, EitherGateRefusesAllButRewardedVideos) {
  Start();
  ads.ShowBanner("level");
  EXPECT_THAT(Happened(), ElementsAre("banner at ", "ad_impression"));
  // Each pass clears the first gate before setting the current one, so the second pass tests
  // IsNoAds by itself.
  for (AdsService::Predicate* gate : {&*AdsService::IsDisableAds, &*AdsService::IsNoAds}) {
    *AdsService::IsDisableAds = nullptr;
    *gate = [] { return true; };
    ads.HideBanner();
    ads.ShowBanner("home");
    AskForInterstitial();
    EXPECT_THAT(Happened(), IsEmpty());
    EXPECT_FALSE(Shows("Test banner"));
    // A refused banner must not replace the placement, and hiding one does not clear it.
    EXPECT_EQ(ads.CurrentBannerAdPlacement(), "level");
  }
  AskForVideo();
  Happened();
  EXPECT_TRUE(Shows("Test ad"));
}

TEST_F(AdsServiceTest, DebugModeSucceedsInsideTheCall) {
  Start();
  ads.SetDebugMode(true);
  AskForVideo();
  // The whole sequence is there before a frame runs, without impression or load events.
  EXPECT_THAT(notes, ElementsAre("music off", "rewarded_show", "rewarded_displayed", "watched", "music on",
                                 "closed", "music on"));
  Happened();
  EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
}

}  // namespace
}  // namespace pinfall
