/*
 * Plays small levels on the bench to pin down how bars move: they hang, swing, rest on bolts,
 * collide, fall off the board and come back by undo. A test loads a level file, moves bolts
 * between holes, lets the simulation run and then reads the board afresh by piece name. The
 * seconds given to waits and moves are part of the scenario, because a position means little while
 * a bar is still swinging.
 */
#include <gmock/gmock.h>

#include "engine/core/record_json.h"
#include "journeys/board/bench_test.h"

namespace pinfall {
namespace {

using ::testing::IsEmpty;
using BarsTest = BenchTest;

TEST_F(BarsTest, ABarStaysOnTwoBoltsSwingsToRestOnOneAndFallsOnNone) {
  Load("swing.xml");
  game->Wait(60);
  EXPECT_LT(Distance(At(BarNamed("b1")), {0, 2}), 0.001f);
  EXPECT_NEAR(BarNamed("b1").angle, 0, 0.01f);

  // Spare(0, 2) is x = 0.75 * (0 + 1 - 2) = -0.75 and Spare(1, 2) is x = 0.75, both at y = 5.5.
  Move("s2", Spare(0, 2));
  // A bar hanging straight down stands at -90 degrees, so an angle below -100 needs the momentum
  // of the swing.
  EXPECT_TRUE(RunUntil([] { return BarNamed("b1").angle < -100; }, 1.5)) << "it swings past the bottom";
  game->Wait(5);
  const Vec2 resting = At(BarNamed("b1"));
  // The bar's middle is 1.5 from the bolt at (-1.5, 2), so at rest it hangs at y = 2 - 1.5 = 0.5.
  EXPECT_AT(BarNamed("b1"), -1.5f, 0.5f);
  game->Wait(1);
  EXPECT_LT(Distance(At(BarNamed("b1")), resting), 0.005f);

  Move("s1", Spare(1, 2), 0.5);
  EXPECT_NEAR(BarNamed("b1").x, -1.5f, 0.05f) << "it drops straight down";
  EXPECT_TRUE(RunUntil(IsComplete, 2.5));
  EXPECT_FALSE(Board().playing);
}

TEST_F(BarsTest, ACoveredHoleRefusesAndAnAlignedCutOutPinsAgain) {
  Load("swing.xml");
  Move("s2", Spare(0, 2), 6);

  // The middle of the hanging bar covers this place, so the bolt stays in its spare hole and loses
  // its selection.
  Move("s2", {-1.5f, 0.5f});
  EXPECT_AT(BoltNamed("s2"), Spare(0, 2));
  EXPECT_FALSE(BoltNamed("s2").selected);

  // The bar's free end hangs at y = 2 - 3 = -1, where its cut-out lines up and lets the bolt in.
  Move("s2", {-1.5f, -1}, 1);
  EXPECT_AT(BoltNamed("s2"), -1.5f, -1);
  Move("s1", Spare(1, 2), 12);
  EXPECT_NEAR(Distance(At(BarNamed("b1")), {-1.5f, -1}), 1.5f, 0.01f) << "it hangs on the new bolt";
}

TEST_F(BarsTest, AnUprightBarStaysAlignedWhenItHangsAndTipsOverWhenItStands) {
  Load("upright.xml");
  Move("s2", Spare(0, 2));
  Move("s3", Spare(1, 2), 10);
  EXPECT_AT(BarNamed("b2"), 1, -2);
  Move("s2", {-3, -0.5f});
  EXPECT_AT(BoltNamed("s2"), -3, -0.5f);
}

TEST_F(BarsTest, ALooseBarRestsOnBoltsUntilOneMoves) {
  Load("rest.xml");
  game->Wait(10);
  EXPECT_AT(BarNamed("b1"), 0, 0.57f);
  Move("s1", Spare(0, 2));
  EXPECT_TRUE(RunUntil(IsComplete, 5));
}

TEST_F(BarsTest, BarsCollideOnlyWithinTheirLayer) {
  Load("layers.xml");
  game->Wait(4);
  EXPECT_NEAR(BarNamed("b2").y, 0.73f, 0.03f);
  EXPECT_FALSE(HasBar("b3")) << "it fell through the others";
}

TEST_F(BarsTest, EveryPieceFallsAndLeaves) {
  Load("pieces.xml");
  // Counted first, so that the empty list below means the pieces fell and not that none were
  // loaded.
  EXPECT_EQ(Board().bars.size(), 16u);
  EXPECT_TRUE(RunUntil(IsComplete, 4));
  EXPECT_THAT(Board().bars, IsEmpty()) << "the board lists only the bars still on it";
}

TEST_F(BarsTest, UndoBringsTheBoardBackWithItsFallenBars) {
  Load("undo.xml");
  Move("s2", Spare(0, 4), 6);
  Move("s1", Spare(1, 4), 4);
  ASSERT_FALSE(HasBar("b1"));

  // The first undo returns s1, from which the bar hangs at (-1.5, 0.5); the second returns s2, and
  // the bar is level at (0, 2) again.
  game->Click("Undo");
  game->Wait(2);
  EXPECT_TRUE(BarNamed("b1").screwed);
  EXPECT_AT(BarNamed("b1"), -1.5f, 0.5f);

  game->Click("Undo");
  game->Wait(2);
  EXPECT_AT(BarNamed("b1"), 0, 2);
  EXPECT_AT(BoltNamed("s2"), 1.5f, 2);

  for (int i = 0; i < 4; ++i) Move("s" + std::to_string(i + 1), Spare(i, 4));
  EXPECT_TRUE(RunUntil(IsComplete, 4));
}

TEST_F(BarsTest, TapsSwitchAndDropTheSelectionAndOpenABonusHole) {
  Load("swing.xml");
  // Tapping another bolt moves the selection to it, and tapping the selected bolt drops it.
  game->Tap({-1.5f, 2});
  game->Tap({1.5f, 2});
  EXPECT_FALSE(BoltNamed("s1").selected);
  EXPECT_TRUE(BoltNamed("s2").selected);
  game->Tap({1.5f, 2});
  EXPECT_FALSE(BoltNamed("s2").selected);

  Move("s2", {3, 5.5f});
  EXPECT_AT(BoltNamed("s2"), 1.5f, 2);
  Move("s2", {3, 5.5f});
  EXPECT_AT(BoltNamed("s2"), 3, 5.5f);
}

TEST_F(BarsTest, AMissingFileIsNamedAndClearsTheBoard) {
  Load("swing.xml");
  // The good level is loaded first, so that there is a board for the failed load to clear.
  Load("swing");
  EXPECT_TRUE(Shows("Cannot find file: swing"));
  EXPECT_TRUE(Board().bars.empty());
  EXPECT_FALSE(Board().playing);

  Load("level_01_easy.xml");
  EXPECT_TRUE(Shows("Cannot find file: level_01_easy.xml")) << "a packaged level is not looked for";
  EXPECT_FALSE(Board().playing);
}

}  // namespace
}  // namespace pinfall
