/*
 * Interrupts a running stage in the ways a player can meet: time running out, booster offers, the
 * pause screen, an ad on returning to the app, booster introductions and random tapping. What is
 * checked each time is how play goes on: whether the countdown stood still, whether the board was
 * kept or rebuilt, and what the stock, the streak and the lose count say afterwards. The exact
 * order of clicks matters, because the profile and the preferences carry over from one step of a
 * test to the next.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/record_json.h"
#include "engine/scene/scenes.h"
#include "game/services/game_service.h"
#include "playing/level_test.h"
#include "puzzle/session/game_manager.h"
#include "screens/popups/booster_tutorial.h"

namespace pinfall {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;

// All four boosters are unlocked here, and none is free.
constexpr int kStage = 16;

class Interruptions : public LevelTest {
 protected:
  Interruptions() { ServeStages(); }

  // The order is undo, replay, unscrew, hammer; the expected lists in the tests follow it.
  static std::vector<int> Stock() {
    return {Profile().boosterUndo, Profile().boosterReplay, Profile().boosterUnscrew,
            Profile().boosterHammer};
  }
  // The stage's countdown, "02:05".
  static std::string Clock() {
    // A clock is recognised by two characters before its first colon. The result is dereferenced
    // without a check, so call this only while the countdown is on screen.
    const std::vector<std::string> texts = VisibleTexts();
    return *std::ranges::find_if(texts, [](const std::string& text) { return text.find(':') == 2; });
  }
  void CloseScreen(std::string_view screen) {
    // Serves offers and introductions alike: an offer has a Close button, and a screen without one
    // is left by OK. The half second gives the screen time to settle before the click.
    AwaitScreen(screen);
    game->Wait(0.5);
    game->Click(CanClick("Close") ? "Close" : "OK");
    Await("it to close", [screen] { return !IsOpen(screen); });
  }
  // Three taps in four go to a bolt or a hole, as long as no screen covers the board. The rest,
  // and all those made while a screen is open, go to a random control, one to three times in a
  // row.
  void TapAtRandom(Random& random) {
    const GameState state = game->State();
    const auto pick = [&random](const auto& list) {
      // The upper bound is left out, so the index stays inside the list, but the list must not be
      // empty.
      return list[random.Range(0, static_cast<int>(list.size()))];
    };
    if (state.board && state.screens.empty() && !state.board->bolts.empty() && random.Value() < 0.75f) {
      game->Tap(random.Value() < 0.5f ? At(pick(state.board->bolts)) : At(pick(state.board->holes)));
    } else if (!state.controls.empty()) {
      const ControlState control = pick(state.controls);
      for (int taps = random.Range(1, 4); taps > 0; --taps)
        game->Tap(Camera::ScreenToWorld({static_cast<float>(control.x), static_cast<float>(control.y)}));
    }
    // The product runs from 0 to 2 * 11 = 22 steps and is often 0, so some taps follow each other
    // with no step between them.
    game->Step(random.Range(0, 3) * random.Range(0, 12));
  }
};

// The stage's own three minutes run out, then a bonus minute, and the win comes during a second
// one. The panel still reports 3 minutes 0 seconds, so neither bonus is counted.
TEST_F(Interruptions, BonusTimePlaysOnAndIsNotCountedAsTimeTaken) {
  StartAtStage(kStage + 1, R"({"ticket": 20})");
  for (int round = 0; round < 2; ++round) {
    RunOutOfTime();
    Click("AddTime");
    Click("Use");
    AwaitPlaying();
    EXPECT_TRUE(Shows("00:59"));
  }
  WinStage();
  CloseAdIfShown();
  Await("the time taken", [] { return Shows("YOU TOOK 3 MINUTE 0 SECONDS"); });
  EXPECT_THAT(AnalyticsEvents(), Contains("level_9_timeup_sub2").Times(2));
}

TEST_F(Interruptions, ExtraTimeIsPaidForByAnAdOrByTheHardLevelOfferAndTheStageGoesOn) {
  StartAtStage(kStage + 1);
  // A stage that is played again has a new controller.
  const Handle<GameManager> manager = GameManager::instance;
  // Both payments are made on the same stage, each after the time has run out again.
  for (const char* payment : {"Claim", "Buy hardleveloffer"}) {
    SCOPED_TRACE(payment);
    RunOutOfTime();
    Click("AddTime");
    AwaitScreen("Booster");
    Click(payment);
    if (std::string_view(payment) == "Claim") {
      Await("the reward", [] { return Shows("Reward earned"); });
      Click("Close");
    } else {
      Click("Buy");
    }
    AwaitPlaying();
    // The bonus is one minute; the clock may or may not have ticked once by now.
    EXPECT_TRUE(Shows("00:59") || Shows("01:00"));
    // The handle turns false once its object is gone, so this shows that the stage went on and was
    // not rebuilt.
    EXPECT_TRUE(manager);
  }
  EXPECT_THAT(AnalyticsEvents(), IsSupersetOf({"ad_rewarded_boost_tu_60sec_lv_9_2",
                                               "level_9_timeup_bonus60_sub2_hardleveloffer"}));
}

// A paid retry starts the same stage again and counts no loss. Closing the panel instead leads
// home, adds one loss and leaves the stage index as it was.
TEST_F(Interruptions, AfterTimeUpARetryReplaysTheStageAndGivingUpCountsALoss) {
  StartAtStage(kStage + 1, R"({"ticket": 20})");
  RunOutOfTime();
  Click("Retry");
  Click("Use");
  AwaitStage(kStage + 1);
  EXPECT_EQ(Profile().loseCount, 0);

  RunOutOfTime();
  Click("Close");
  AwaitScene(kHomeScene);
  EXPECT_EQ(Profile().loseCount, 1);
  EXPECT_EQ(GameService::CurrentLevelIndex(), kStage + 1);
  // Exactly one failure for two time-outs: the one that was followed by a retry is not reported.
  EXPECT_THAT(AnalyticsEvents(), Contains("level_9_fail").Times(1));
}

TEST_F(Interruptions, AnOfferResumesPlayWhetherItIsRefusedOrTaken) {
  StartAtStage(kStage, R"({"ticket": 20})");
  Move("s1", FreeHole(0));
  for (const char* booster : {"Undo", "Retry", "Unscrew", "Hammer"}) {
    Click(booster);
    CloseScreen("Booster");
    // Four offers have come and gone and the clock still reads 02:59, so the countdown stands
    // still while one is open.
    EXPECT_TRUE(IsPlaying() && Shows("02:59")) << booster;
  }
  EXPECT_AT(BoltNamed("s1"), FreeHole(0));

  const auto buy = [this](const char* booster) {
    Click(booster);
    Click("Use");
    game->Wait(0.5);
  };
  // Each purchase is used at once and checked on the board: s1 returns, s3 leaves, b1 is struck
  // off, and the retry brings both bars back.
  buy("Undo");
  EXPECT_AT(BoltNamed("s1"), -3.7f, 1);
  buy("Unscrew");
  game->Tap(At(BoltNamed("s3")));
  EXPECT_FALSE(HasBolt("s3"));
  buy("Hammer");
  game->Tap(At(BarNamed("b1")));
  AwaitPlaying();
  EXPECT_EQ(Board().bars.size(), 1u);
  buy("Retry");
  EXPECT_EQ(Board().bars.size(), 2u);
  // A ticket brings three undos, of which one was used. The other boosters come singly, so nothing
  // is left of them.
  EXPECT_EQ(Stock(), (std::vector{2, 0, 0, 0}));
  EXPECT_THAT(AnalyticsEvents(), IsSupersetOf({"level_9_retry_sub1", "ticket_boost_retry_lv_9_1"}));
}

TEST_F(Interruptions, PauseResumesRestartsAndLeavesOnlyOnTheSecondTapOfHome) {
  StorePreference("WINNING_STREAK", 2);
  StartAtStage(kStage + 5);
  const auto pause = [this] {
    Click("Pause");
    AwaitScreen("Pause");
    EXPECT_TRUE(Shows("PAUSED") && Shows("RESTART"));
  };
  pause();
  // The clock's text is taken while paused and compared after two more seconds, in which it must
  // not move.
  const std::string stopped = Clock();
  game->Wait(2);
  EXPECT_FALSE(IsPlaying());
  EXPECT_EQ(Clock(), stopped);
  Click("Resume");
  AwaitPlaying();

  // One tap of home only warns; what the warning says depends on the streak.
  pause();
  Click("Home");
  Await("the warning", [] { return Shows("You will lose your winning streak"); });
  Click("Resume");
  AwaitPlaying();
  pause();
  Click("Restart");
  // Index 21 is the second stage of level 11. Restarting goes back to the level's first stage, 20,
  // and keeps the streak.
  AwaitStage(kStage + 4);
  EXPECT_EQ(Preferences::GetInt("WINNING_STREAK"), 2);

  pause();
  // The first tap warns and the second leaves. That costs the streak at once, but playing on from
  // the popup leaves the lose count at 0.
  Click("Home");
  Click("Home");
  AwaitScreen("SelectBoosterPopup");
  EXPECT_EQ(Preferences::GetInt("WINNING_STREAK"), 0);
  Click("Play");
  AwaitStage(kStage + 4);
  EXPECT_EQ(Profile().loseCount, 0);

  pause();
  Click("Home");
  // With no streak left the warning is a different one. Closing the popup now, instead of playing
  // on, leads home and counts one loss.
  Await("the warning", [] { return Shows("starts over next time"); });
  Click("Home");
  CloseScreen("SelectBoosterPopup");
  AwaitScene(kHomeScene);
  EXPECT_EQ(Profile().loseCount, 1);
  EXPECT_THAT(AnalyticsEvents(), Contains("level_11_fail").Times(1));
}

TEST_F(Interruptions, TheStageStandsStillBehindTheAdOnReturnAndGoesOnOnceItIsClosed) {
  StartAtStage(kStage + 5);
  game->Wait(3);
  // Pausing and resuming the app is what brings up the ad.
  game->SetPaused(true);
  game->Wait(1);
  game->SetPaused(false);
  Await("the ad", [] { return Shows("App open"); });
  const std::string shown = Clock();
  // The bars are compared as JSON text, so a change in any field that it holds would show, not
  // only a fall.
  const std::string bars = ToJson(Board().bars).Dump();
  game->Wait(8);
  EXPECT_EQ(Clock(), shown);
  EXPECT_EQ(ToJson(Board().bars).Dump(), bars);
  Click("Close");
  AwaitPlaying();
  // Longer than a second, so that the clock's text is sure to differ if the countdown runs again.
  game->Wait(2.5);
  EXPECT_NE(Clock(), shown);
}

TEST_F(Interruptions, NewBoostersAreIntroducedInTurnAndEachGivesOne) {
  // 0 marks a booster as not introduced yet; closing its introduction sets 1.
  for (const char* key : {"first_time_UNDO", "first_time_HAMMER"}) StorePreference(key, 0);
  LaunchAtStage(kStage);
  AwaitScreen("BoosterTutorial");
  EXPECT_TRUE(Scenes::Find<BoosterTutorial>()->videoPlayer->IsPlaying());
  CloseScreen("BoosterTutorial");
  // The second introduction follows the first with no moment of play between them, so the pause
  // button does not answer yet.
  EXPECT_FALSE(CanClick("Pause"));
  CloseScreen("BoosterTutorial");
  AwaitPlaying();
  EXPECT_TRUE(Shows("02:59") || Shows("03:00"));
  // One undo and one hammer, from the two introductions; the boosters that had none pending stay
  // at 0.
  EXPECT_EQ(Stock(), (std::vector{1, 0, 0, 1}));
  EXPECT_EQ(StoredPreference("first_time_HAMMER"), Json(1));

  // A hard stage waits for the first tap, which gives nothing.
  StorePreference("first_time_HAMMER", 0);
  StartAtStage(kStage + 1);
  Click("Hammer");
  CloseScreen("BoosterTutorial");
  EXPECT_TRUE(IsPlaying());
  EXPECT_EQ(Stock(), (std::vector{0, 0, 0, 0}));
}

TEST_F(Interruptions, NoStormOfTapsLeavesTheStagePausedWithNothingOnScreen) {
  for (const int stage : {4, 15, 19}) {
    for (const char* key : {"first_time_UNDO", "first_time_RETRY"}) StorePreference(key, 0);
    LaunchAtStage(stage, R"({"ticket": 30, "boosterUndo": 3, "boosterUnscrew": 1, "boosterHammer": 1})");
    AwaitScene(kGameScene);
    // The seed is the stage number, so a failing storm can be played again, and the trace names
    // the burst in which it broke.
    Random random(stage);
    for (int burst = 0; burst < 25; ++burst) {
      SCOPED_TRACE(fmt::format("stage {}, burst {}", stage, burst));
      for (int tap = 0; tap < 20; ++tap) TapAtRandom(random);
      // The HUD does not answer while the stage is paused, so any control is a way on.
      Await("a way on", [this] { return !game->State().controls.empty(); }, 6);
      // However fast the taps come, no booster may be spent that is not in stock.
      EXPECT_THAT(Stock(), ::testing::Each(::testing::Ge(0)));
      // Random taps can lead out of the stage; starting play again lets the next bursts reach the
      // board.
      if (Scenes::Active().Name() == kHomeScene) GameService::Instance().PlayGame(false);
    }
  }
}

}  // namespace
}  // namespace pinfall
