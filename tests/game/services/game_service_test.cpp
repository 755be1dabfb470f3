/*
 * Exercises the game's central service twice over: with an instance holding small hand-made
 * configurations, and with none, where the static functions must still answer. Offers are followed
 * through a screen spy, which keeps the parameters it was shown with, so a test can call their
 * OnUse and OnSkip as the popup would and then read the outcome, the events and the tickets.
 * Stages are set by index, two to a level.
 */
#include "game/services/game_service.h"

#include "engine/core/time.h"
#include "game/config/booster_config_asset.h"
#include "game/config/level_config_asset.h"
#include "game/data/file_time.h"
#include "game/dev/dev_tool.h"
#include "game/screens/system_screen_data.h"
#include "game/services/services_test.h"
#include "platform/local/local_haptics.h"

namespace pinfall {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameServiceTest : public ServicesTest {
 protected:
  GameServiceTest() {
    // PlayGameFromStart changes the scene, and the service has to outlive that.
    Scenes::MakePersistent(service.Object());
    Scenes::Register(std::string(kGameScene), [](Scene&) {});
    service.FirebaseRemoteConfig.emplace();
    service.levelConfigAsset = std::make_shared<LevelConfigAsset>();
    service.levelConfigAsset->levelConfigItems.resize(20);
    service.boosterConfigAsset = std::make_shared<BoosterConfigAsset>();
    service.boosterConfigAsset->configs = {{.id = "UNDO", .unlockLevel = 3, .prices = {10, 20, 30}},
                                           {.id = "RETRY", .prices = {1}},
                                           {.id = "UNLOCK_HOLE", .prices = {1}}};
  }

  static BoosterPopupData Offer() {
    return ParameterAs<BoosterPopupData>(Screen(GUIName::GUI_BoosterHandler).parameters).value();
  }

  // Member initialisers run before the constructor's body, so the instance exists by the time the
  // body fills in its configurations.
  GameService& service = GameService::Instance();
};

TEST_F(GameServiceTest, ALevelIsReplayedFromItsFirstStage) {
  // Index 7 is the second stage of its level and goes back to 6. With 20 configured stages, 21 is
  // cut to the last index, 19, and -5 becomes 0.
  for (const auto& [stored, played] : {std::pair{7, 6}, {6, 6}, {21, 19}, {-5, 0}}) {
    GameService::SetCurrentLevelIndex(stored);
    service.PlayGameFromStart();
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), played) << stored;
  }
  Step(2);
  EXPECT_EQ(Scenes::Active().Name(), kGameScene);
  EXPECT_TRUE(Screen(GUIName::GUI_LoadingHandler).IsShowed());
}

TEST_F(GameServiceTest, TheNoInternetPopupBlocksOnlyWhenTheRemoteSwitchIsOn) {
  ScreenSpy& popup = Screen(GUIName::GUI_NoInternetConnectionPopupHandler);
  Application::SetOnline(false);
  EXPECT_FALSE(GameService::CheckAndShowInternetPopup());

  service.FirebaseRemoteConfig->no_internet_popup_enable = true;
  const auto isShownByAFrame = [&] {
    // The check runs in every frame, yet the popup comes only after about 15 s of real time
    // offline.
    GameService::CheckInternet();
    return popup.IsShowed();
  };
  ASSERT_TRUE(RunUntil(isShownByAFrame, 20));
  EXPECT_NEAR(Time::RealNow(), 15, 0.05);
  EXPECT_TRUE(ParameterAs<NoInternetConnectionPopupData>(popup.parameters)->require);

  service.PlayGameFromStart();
  Step(2);
  // While offline with the switch on, the request to play loads no game scene, and the popup
  // already on screen is not shown a second time.
  EXPECT_NE(Scenes::Active().Name(), kGameScene);
  EXPECT_EQ(popup.shows, 1);
}

TEST_F(GameServiceTest, AnOfferReportsItsOutcomeAndHowItWasPaid) {
  std::vector<bool> outcomes;
  GameService::ShowUndoBooster([&](bool taken, const BoosterConfig&) { outcomes.push_back(taken); });
  EXPECT_THAT(TakeEvents(), ElementsAre("impression_booster_undo"));
  Offer().OnSkip();
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Offer().OnUse(BoostItemType::Ticked);
  EXPECT_THAT(TakeEvents(), ElementsAre("level_1_undo_sub1", "level_1_undo_sub1_d0",
                                        "ticket_boost_undo_lv_1_1", "ticket_boost_undo_lv_1_1_d0"));
  // A use paid by the hard level offer is reported with a rewarded ad event, unlike the ticket
  // events above.
  Offer().OnUse(BoostItemType::HardLevelOffer);
  EXPECT_THAT(TakeEvents(), ::testing::Contains("ad_rewarded_boost_undo_lv_1_1"));
  EXPECT_THAT(outcomes, ElementsAre(false, true, true));

  std::vector<BoostItemType> payments;
  GameService::ShowRetryBooster(
      [&](bool, const BoosterConfig&, BoostItemType type) { payments.push_back(type); }, true);
  Offer().OnUse(BoostItemType::Ads);
  // A skipped retry still calls back, with Undefined as its payment.
  Offer().OnSkip();
  // A booster without a configuration logs no impression and does not call back.
  GameService::ShowHammerBooster(
      [](bool, const BoosterConfig&) { FAIL() << "the hammer is not configured"; });
  EXPECT_THAT(payments, ElementsAre(BoostItemType::Ads, BoostItemType::Undefined));
  EXPECT_THAT(TakeEvents(), ElementsAre("impression_booster_timeup_retry"));
}

TEST_F(GameServiceTest, TheHardLevelOfferFollowsTheStageAndTheRemoteSwitch) {
  service.levelConfigAsset->levelConfigItems[1].hardLevelOffer = true;
  // Only the item at index 1 is marked. Stage 99 lies beyond the 20 items and shows the offer all
  // the same.
  for (const auto& [stage, shown] : {std::pair{0, false}, {99, true}, {1, true}}) {
    GameService::SetCurrentLevelIndex(stage);
    GameService::ShowUndoBooster({});
    EXPECT_EQ(Offer().showOffer, shown) << stage;
  }
  GameService::ShowUnlockHoleBooster({});
  EXPECT_FALSE(Offer().showOffer);
  // Without its remote configuration the offer is off, even on the marked stage.
  service.FirebaseRemoteConfig->hardLevelOfferConfig.reset();
  EXPECT_FALSE(GameService::ShowHardOffer());
}

TEST_F(GameServiceTest, OnlyAUseThatWasGrantedRaisesThePrice) {
  const BoosterConfig* undo = GameService::GetBoosterConfig("UNDO");
  Player().SetTicket(25);
  // The first use costs 10 of the 25 tickets and moves the price to 20, which the remaining 15
  // cannot pay, so the second is refused and the price stays. Debug mode then grants a use for
  // nothing, but the price still rises to 30.
  EXPECT_TRUE(GameService::UseBooster(undo));
  EXPECT_FALSE(GameService::UseBooster(undo));
  EXPECT_EQ(GameService::GetBoosterPrice(undo), 20);
  DevTool::SetDebugMode(true);
  EXPECT_TRUE(GameService::UseBooster(undo));
  EXPECT_EQ(GameService::GetBoosterPrice(undo), 30);
  EXPECT_EQ(Player().Ticket(), 15);
}

TEST_F(GameServiceTest, ABoosterUnlocksAtOneLevelAndStaysUnlocked) {
  for (const int level : {2, 3, 4}) {
    // The index is the second stage of the level: 3, 5 and 7 for levels 2, 3 and 4.
    GameService::SetCurrentLevelIndex(2 * level - 1);
    EXPECT_EQ(GameService::IsLevelUnlockBooster("UNDO"), level == 3);
    EXPECT_EQ(GameService::IsBoosterUnlocked("UNDO"), level >= 3);
    // A level passed in takes the place of the current one.
    EXPECT_TRUE(GameService::IsLevelUnlockBooster("UNDO", 3));
  }
}

using WithoutGameService = ServicesTest;

TEST_F(WithoutGameService, TheDayOfPlayCountsUtcMidnightsAndSurvivesAnyStoredText) {
  const UtcTime today = std::chrono::sys_days(2026y / 1 / 7);
  const auto daysAgo = [&](int days) { return std::to_string(ToFileTime(today - days * 24h)); };
  // A first day in the future, and text that is no usable time, count as day 0.
  const std::pair<std::string, int> cases[] = {
      {daysAgo(3), 3}, {daysAgo(-2), 0}, {"soon", 0}, {"-1", 0}, {"9223372036854775807", 0}};
  for (const auto& [stored, day] : cases) {
    Relaunch();
    Calendar::SetNow(today + 23h);
    Preferences::SetString("UserPlayingDayKey", stored);
    EXPECT_EQ(GameService::UserPlayingDay(), day) << stored;
    // The second reading is past midnight but in the same launch, and the day must not change
    // under a running game.
    Calendar::SetNow(today + 25h);
    EXPECT_EQ(GameService::UserPlayingDay(), day) << stored;
  }
  // File time counts units of 100 ns from 1601. This is midnight UTC at the start of 7 January
  // 2026, so the day is stored without the hour.
  EXPECT_EQ(Preferences::GetString("UserPlayingDayKey"), "134122176000000000");
}

TEST_F(WithoutGameService, TheStaticFunctionsAnswerAndStartNothing) {
  Application::SetOnline(false);
  // This is longer than the 15 s after which a running service would show the no internet popup.
  RunFor(16);
  GameService::CheckInternet();
  GameService::DoHaptic();
  GameService::ShowUndoBooster({});
  GameService::StartUpdateLevelConfig();
  EXPECT_EQ(GameService::MaxLevel(), 65);
  EXPECT_TRUE(GameService::IsEnableBuildingMode());
  EXPECT_FALSE(GameService::IsBoosterUnlocked("UNDO"));
  EXPECT_FALSE(GameService::IsInstanceValid());
}

TEST_F(WithoutGameService, HapticsFollowThePlayersSwitch) {
  for (const bool on : {true, false}) {
    Player().SetEnableHaptic(on);
    GameService::DoHaptic();
  }
  EXPECT_EQ((Platform::Get<Haptics, LocalHaptics>().pulses), 1);
}

}  // namespace
}  // namespace pinfall
