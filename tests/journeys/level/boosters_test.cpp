/*
 * Plays the in-level boosters and the two pre-level ones on stages from the test server, with
 * clicks on named controls and taps on board points. Each test starts a stage with a profile that
 * sets the stock or the tickets, acts, waits for the animation or the popup to end, and then reads
 * the result from the board, the profile or the analytics events. The waits matter: game time
 * moves only as the test steps it, so a check made too early would see the board in mid-animation.
 * Two consecutive stage indices make up one level, so index 16 is the first stage of level 9 and
 * index 17 its hard one.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/config/booster_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/services/game_service.h"
#include "playing/level_test.h"
#include "puzzle/levels/level_file.h"
#include "puzzle/mechanics/bomb_drop.h"
#include "puzzle/session/game_manager.h"
#include "puzzle/session/hammer_booster.h"
#include "screens/popups/booster_select_slot.h"
#include "support/level_xml.h"

namespace pinfall {
namespace {

using ::testing::IsSupersetOf;

// All four boosters are unlocked here, and none is free.
constexpr int kStage = 16;
// Two of each, so that one use leaves 1, a use that costs nothing leaves 2, and a double charge
// leaves 0.
constexpr char kStock[] =
    R"({"boosterUndo": 2, "boosterReplay": 2, "boosterUnscrew": 2, "boosterHammer": 2})";

class LevelBoosters : public LevelTest {
 protected:
  // The plain stage is the default; a test that needs more bars or holes calls ServeStages again
  // before it starts a stage.
  LevelBoosters() { ServeStages(); }

  static bool HasBar(const std::string& id) {
    return std::ranges::count(Board().bars, id, &BoardState::BarState::id) > 0;
  }
  // The wait lets the blow land and the struck bar leave the board before the caller looks.
  void Strike(Vec2 point) {
    game->Tap(point);
    game->Wait(1.1);
  }
};

// Uses the four boosters one after the other in a single run, so the count at the end also shows
// that none was charged for another's work.
TEST_F(LevelBoosters, EachIsTakenFromTheStockAndDoesItsWork) {
  StartAtStage(kStage, kStock);
  Move("s1", FreeHole(0));
  // s1 and s2 are the bolts that hold b1, so the bar drops off the board once both have moved.
  Move("s2", FreeHole(1), 3);
  EXPECT_FALSE(HasBar("b1"));
  // Only the latest move is taken back: s2 returns to (-0.7, 1), and that alone is enough to hold
  // b1 again.
  Click("Undo");
  AwaitPlaying();
  EXPECT_TRUE(BarNamed("b1").screwed);
  EXPECT_AT(BoltNamed("s2"), -0.7f, 1);

  // The second click comes while the booster already waits for a bolt. It must not buy a second
  // removal: s3 goes, and the tap on s4 is an ordinary selection.
  Click("Unscrew");
  Click("Unscrew");
  game->Tap(At(BoltNamed("s3")));
  game->Tap(At(BoltNamed("s4")));
  EXPECT_FALSE(HasBolt("s3"));
  EXPECT_TRUE(BoltNamed("s4").selected);

  // Retry builds the stage anew, which is why the bolt removed above is back.
  Click("Retry");
  AwaitStage(kStage);
  EXPECT_TRUE(HasBolt("s3"));

  Click("Hammer");
  Click("Hammer");
  // No bar lies at this point, so the blow is not spent and the hammer stays in hand for the
  // strike on b1.
  Strike({0, -5});
  EXPECT_TRUE(HasBar("b1") && HasBar("b2"));
  Strike(At(BarNamed("b1")));
  EXPECT_TRUE(!HasBar("b1") && IsPlaying());
  // Each booster did its work once, so 2 - 1 = 1 is left, in spite of the double clicks on two of
  // them.
  for (const int left :
       {Profile().boosterUndo, Profile().boosterReplay, Profile().boosterUnscrew, Profile().boosterHammer})
    EXPECT_EQ(left, 1);
}

// Index 10 belongs to level 6, where unscrew is free and the hammer still shows the level that
// unlocks it, 8.
TEST_F(LevelBoosters, OneIsFreeOnItsUnlockLevelAndLockedBeforeIt) {
  StartAtStage(10, kStock);
  EXPECT_TRUE(Shows("FREE") && Shows("Level 8"));
  Click("Hammer");
  EXPECT_TRUE(IsPlaying());
  Click("Unscrew");
  game->Tap(At(BoltNamed("s1")));
  EXPECT_FALSE(HasBolt("s1"));
  // Both stocks are still at 2: the unscrew was free, and the click on the locked hammer did
  // nothing.
  EXPECT_EQ(Profile().boosterUnscrew + Profile().boosterHammer, 4);
}

TEST_F(LevelBoosters, TheHammerLightsAndTakesTheTopmostBarAndUndoLeavesItGone) {
  // The extra bar is centred on b1, whose bolts sit at x = -3.7 and -0.7, so a strike at (-2.2, 1)
  // has two bars to choose from.
  ServeStages(LevelXml(SimpleObjects() + BarXml(7, {-2.2f, 1}, R"(id="top")")));
  StartAtStage(kStage, kStock);
  // Gives the undo at the end a move to take back.
  Move("s3", FreeHole(2));
  Click("Hammer");
  Bar& top = *Bar::TopmostAt({-2.2f, 1});
  const Color plain = top.GetColor();
  // Pressing and releasing are separate here because the bar is only lit while the pointer is
  // down; the strike follows on release.
  game->PointerDown(Camera::WorldToScreen({-2.2f, 1}));
  game->Step(2);
  EXPECT_NE(top.GetColor(), plain);
  // The board outlives the strike, unlike the bar, so after the release the test looks at the
  // board alone and no longer touches top.
  const SceneObject& board = *top.Object().Parent();
  const Vec2 rest = board.Position();
  game->PointerUp();
  // Just after the hit the board is still displaced; by the time play resumes it must be back
  // exactly where it was.
  game->Wait(HammerBooster::kHitTime + 0.1);
  EXPECT_NE(board.Position(), rest) << "the blow shakes the board";
  AwaitPlaying();
  EXPECT_TRUE(!HasBar("top") && HasBar("b1"));
  EXPECT_EQ(board.Position(), rest);

  // The last move was made before the strike, so undo has to restore bolts on a board that has
  // lost a bar since. Winning shows that the stage can still be finished.
  Click("Undo");
  WinStage();
}

TEST_F(LevelBoosters, TheHammerGoesAwayWhenTheLastBarFallsByItself) {
  StartAtStage(kStage, kStock);
  // With all four bolts moved away both bars fall. The hammer is then picked up with nothing to
  // strike, and if it went on waiting for a target the win panel would not come.
  for (int i = 0; i < 4; ++i) Move(fmt::format("s{}", i + 1), FreeHole(i));
  Click("Hammer");
  Await("the win panel", [] { return Shows("WELL DONE!"); });
}

// The extra hole lies under the middle of b1. While the undo puts the board back, the hole must
// still count as covered, so s4 stays at (3.7, -1).
TEST_F(LevelBoosters, NoBoltIsMovedUnderABarWhileAnUndoSettles) {
  const Vec2 underBar{-2.2f, 1};
  ServeStages(LevelXml(SimpleObjects() + PieceXml("hole", underBar)));
  StartAtStage(kStage, kStock);
  Move("s3", FreeHole(2));
  Click("Undo");
  Move("s4", underBar, 1);
  EXPECT_AT(BoltNamed("s4"), 3.7f, -1);
}

TEST_F(LevelBoosters, UndoWithoutAMoveWarnsAndCostsNothing) {
  StartAtStage(kStage, kStock);
  Click("Undo");
  // Five seconds pass, yet the clock still reads 02:59, because the countdown stands still behind
  // the warning.
  game->Wait(5);
  EXPECT_TRUE(Shows("You can't undo") && Shows("02:59"));
  Click("Close");
  AwaitPlaying();
  EXPECT_EQ(Profile().boosterUndo, 2);
}

// With none in stock: a rewarded ad, and on a hard stage the hard-level offer, which pays for any booster.
// The offer brings undos and unscrews, so each booster has a stage of its own.
TEST_F(LevelBoosters, EachIsPaidForByAnAdOrByTheHardLevelOffer) {
  // Takes the offer from the booster's button to the end of the payment. An ad has to be watched
  // and then closed, while the hard-level offer asks for a confirming "Buy".
  const auto pay = [this](std::string_view booster, std::string_view payment) {
    Click(booster);
    AwaitScreen("Booster");
    Click(payment);
    if (payment == "Claim") {
      Await("the reward", [] { return Shows("Reward earned"); });
      Click("Close");
    } else {
      Click("Buy");
    }
  };
  // Retry stands apart because it rebuilds the stage: there is no move to prepare, and the new
  // stage is the proof. Of the others, undo runs by itself once paid for, while unscrew and hammer
  // wait for a tap on their target.
  const auto paidAndWorks = [&](std::string_view booster, std::string_view payment, int stage) {
    SCOPED_TRACE(fmt::format("{} by {}", booster, payment));
    if (booster == "Retry") {
      pay(booster, payment);
      return AwaitStage(stage);
    }
    // Undo needs a move to take back; its check expects s1 at its first place, (-3.7, 1), again.
    Move("s1", FreeHole(0));
    pay(booster, payment);
    Await("the booster", [] { return !IsOpen("Booster"); });
    game->Wait(0.5);
    if (booster == "Undo") {
      AwaitPlaying();
      EXPECT_AT(BoltNamed("s1"), -3.7f, 1);
    } else if (booster == "Unscrew") {
      game->Tap(At(BoltNamed("s3")));
      EXPECT_FALSE(HasBolt("s3"));
    } else {
      Strike(At(BarNamed("b1")));
      EXPECT_FALSE(HasBar("b1"));
    }
    AwaitPlaying();
  };
  // In the ad round all four share one stage, so the order counts: undo comes while the board is
  // whole, unscrew removes s3, the hammer removes b1, and retry restores everything last.
  constexpr std::string_view kBoosters[] = {"Undo", "Unscrew", "Hammer", "Retry"};

  StartAtStage(kStage);
  // Until the first ad has loaded.
  game->Wait(10);
  for (const std::string_view booster : kBoosters) paidAndWorks(booster, "Claim", kStage);
  for (const std::string_view booster : kBoosters) {
    StartAtStage(kStage + 1);
    paidAndWorks(booster, "Buy hardleveloffer", kStage + 1);
  }
}

TEST_F(LevelBoosters, TheExtraHoleOpensOnlyWhenPaidFor) {
  constexpr Vec2 kBonusHole{0, 6.5f};
  ServeStages(LevelXml(SimpleObjects() + PieceXml(ShapeID::bonus_hole, kBonusHole)));
  // A hole that is still to be paid for is marked as a reward; paying clears the mark.
  const auto isReward = [] {
    const std::vector<BoardState::HoleState> holes = Board().holes;
    return std::ranges::count(holes, true, &BoardState::HoleState::reward) > 0;
  };
  // A ticket payment takes one of five and leaves 4. An ad costs no tickets, so the empty profile
  // stays at 0.
  const struct {
    const char* profile;
    const char* payment;
    int ticketsLeft;
  } cases[] = {{R"({"ticket": 5})", "Use", 4}, {"{}", "Claim", 0}};
  for (const auto& [profile, payment, ticketsLeft] : cases) {
    SCOPED_TRACE(payment);
    StartAtStage(kStage, profile);
    game->Wait(10);
    // With a bolt selected, a tap on an open hole would move it. Here the tap must bring up the
    // offer instead.
    game->Tap(At(BoltNamed("s1")));
    game->Tap(kBonusHole);
    AwaitScreen("Booster");
    EXPECT_FALSE(Shows("HARD LEVEL OFFER"));
    // Refusing first shows that closing the offer neither opens the hole nor keeps it from being
    // offered again.
    Click("Close");
    AwaitPlaying();
    EXPECT_TRUE(isReward());

    game->Tap(kBonusHole);
    Click(payment);
    if (std::string_view(payment) == "Claim") {
      Await("the reward", [] { return Shows("Reward earned"); });
      Click("Close");
    }
    AwaitPlaying();
    EXPECT_FALSE(isReward());
    Move("s1", kBonusHole);
    EXPECT_AT(BoltNamed("s1"), kBonusHole);
    EXPECT_EQ(Profile().ticket, ticketsLeft);
  }
}

TEST_F(LevelBoosters, PreLevelOnesAreFreeOnTheirLevelOrBoughtAndStrikeAsTheLevelBegins) {
  // Sets the stage index and then goes through the home scene, since the popup that offers these
  // boosters opens from its Play button.
  const auto choose = [this](int stage) {
    StartAtStage(stage, R"({"ticket": 20})");
    GameService::Instance().GoToHome(false);
    AwaitScene(kHomeScene);
    // Popups can cover the Play button at home. The limit of five rounds ends the loop even if the
    // button never becomes clickable.
    for (int popup = 0; popup < 5 && !CanClick("Play"); ++popup) {
      if (CanClick("Close")) game->Click("Close");
      game->Wait(1);
    }
    Click("Play");
    AwaitScreen("SelectBoosterPopup");
    game->Wait(1);
  };
  const auto owned = [](std::string_view id) {
    return UserDataService::Instance().GetEquippedBoosterAmount(id);
  };

  // Lightning comes at level 10, the bomb later: a tap on the bomb, while the first lightning is offered
  // free, gives nothing.
  choose(18);
  // OnSelect is called directly, so the check does not depend on whether the slot can be clicked.
  for (BoosterSelectSlot* slot : Scenes::FindAll<BoosterSelectSlot>()) {
    if (slot->BoosterId() == BoosterConfig::BOMB) slot->OnSelect();
  }
  EXPECT_EQ(owned(BoosterConfig::BOMB), 0);
  Click("Lightning");
  EXPECT_EQ(owned(BoosterConfig::LIGHTNING_STRIKE), 1);
  Click("Play");
  AwaitStage(18);
  game->Wait(4);
  // One of the two bars is still held: the lightning took the other without a tap.
  EXPECT_EQ(std::ranges::count(Board().bars, true, &BoardState::BarState::screwed), 1);

  // From level 15 on both are sold, for tickets or an ad, and a bought one waits to be chosen.
  choose(28);
  // While none is owned, a click opens the offer. Once one is owned, the same click chooses it,
  // which is why both names are clicked again after the payments.
  Click("Lightning");
  AwaitScreen("Booster");
  EXPECT_TRUE(Shows("Lightning"));
  Click("Use");
  Click("Bomb");
  AwaitScreen("Booster");
  Click("Claim");
  Await("the reward", [] { return Shows("Reward earned"); });
  Click("Close");
  Await("the offer to close", [] { return !IsOpen("Booster"); });
  EXPECT_EQ(owned(BoosterConfig::LIGHTNING_STRIKE), 1);
  EXPECT_EQ(owned(BoosterConfig::BOMB), 1);
  // Buying raises the owned amount only; nothing is set to be used until it is chosen.
  EXPECT_TRUE(Profile().useBoosters.empty());
  Click("Lightning");
  Click("Bomb");
  Click("Play");
  AwaitStage(28);
  // The stage has two bars and the two boosters take one each, so it is won and the index moves
  // from 28 to 29.
  EXPECT_TRUE(RunUntil([] { return GameService::CurrentLevelIndex() == 29; }, 6)) << "won with no tap";
  EXPECT_THAT(AnalyticsEvents(),
              IsSupersetOf({"ticket_boost_lightning_lv_15_1", "ad_rewarded_boost_bomb_lv_15_1"}));
}

TEST_F(LevelBoosters, OneWithoutAConfigurationNeverPausesTheStage) {
  StorePreference("first_time_HAMMER", 0);
  LaunchAtStage(kStage);
  // Cleared after the launch but before play begins, so that the hammer's pending introduction and
  // the buttons alike find no configuration.
  BoosterConfigAsset::Load()->configs.clear();
  AwaitPlaying();
  Move("s1", FreeHole(0));
  for (const char* button : {"Undo", "Retry", "Unscrew", "Hammer", "Hammer"}) {
    Click(button);
    EXPECT_TRUE(IsPlaying()) << button;
  }
}

TEST_F(LevelBoosters, TheStreakAndTheLoseCountClearBarsBeforeTheFirstTap) {
  // The plain stage has two bars, so 2 minus those still screwed gives the number that fell.
  const auto fallen = [this] {
    game->Wait(3);
    return 2 - std::ranges::count(Board().bars, true, &BoardState::BarState::screwed);
  };
  StorePreference("WINNING_STREAK", 1);
  StartAtStage(30);
  EXPECT_EQ(fallen(), 1);

  // On a hard stage the bomb waits for the warning.
  StorePreference("WINNING_STREAK", 0);
  LaunchAtStage(31, R"({"loseCount": 3})");
  Await("the bomb", [] { return Scenes::Find<BombDrop>() != nullptr; });
  // While the bomb is there the warning is no longer shown and play has not begun, so it drops
  // between the two.
  EXPECT_FALSE(Shows("HARD STAGE") || IsPlaying());
  AwaitPlaying();
}

}  // namespace
}  // namespace pinfall
