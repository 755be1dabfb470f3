/*
 * Takes the special mechanics through levels built for them: chains, keys, counters, bombs, ice,
 * drills, turbines and lightning. Most of them show up as a bolt that is locked until something
 * happens, so the tests read that flag before and after the trigger and then clear the level to
 * prove that the freed bolt really moves. Several also check what undo restores.
 */
#include "engine/core/record_json.h"
#include "journeys/board/bench_test.h"

namespace pinfall {
namespace {

using MechanicsTest = BenchTest;

TEST_F(MechanicsTest, AChainCarriesABarUntilTheBoltLeavesItsRing) {
  Load("chain.xml");
  Move("s1", Spare(0, 5));
  Move("s2", Spare(1, 5), 8);
  // The distance from a fixed point is checked instead of a position, so a bar that still swings a
  // little passes.
  EXPECT_NEAR(Distance(At(BarNamed("b1")), {-2, 3.5f}), 3.5f, 0.1f);

  Move("ring", Spare(2, 5), 4);
  EXPECT_FALSE(HasBar("b1"));
  game->Click("Undo");
  game->Wait(4);
  EXPECT_NEAR(Distance(At(BarNamed("b1")), {-2, 3.5f}), 3.5f, 0.1f);

  EXPECT_NEAR(BarNamed("b3").y, -2, 0.1f);
  Move("ring", Spare(2, 5));
  Move("s3", Spare(3, 5));
  EXPECT_TRUE(RunUntil(IsComplete, 5)) << "both bars of a chain leave";
}

TEST_F(MechanicsTest, EachKeyOpensALockOfItsOwn) {
  Load("key.xml");
  // A tap on a locked bolt does not select it.
  game->Tap(At(BoltNamed("s2")));
  EXPECT_FALSE(BoltNamed("s2").selected);

  Move("s1", Spare(0, 3), 2);
  Move("s2", Spare(1, 3));
  Move("s3", Spare(2, 3));
  EXPECT_TRUE(RunUntil(IsComplete, 4));
}

TEST_F(MechanicsTest, ACounterOpensAfterItsMovesAndUndoLeavesItOpen) {
  Load("counter.xml");
  // The counter runs out at the second move: s1 is still locked after one and open after two.
  Move("s2", Spare(0, 2));
  EXPECT_TRUE(BoltNamed("s1").locked);
  Move("s2", Spare(1, 2));
  EXPECT_FALSE(BoltNamed("s1").locked);
  game->Click("Undo");
  EXPECT_FALSE(BoltNamed("s1").locked);
}

TEST_F(MechanicsTest, ABombSetsOffItsNeighbourAndUndoTakesBackOnlyThatMove) {
  Load("bomb.xml");
  EXPECT_TRUE(BoltNamed("s2").locked);
  Move("s1", Spare(0, 2), 6);
  // Moving s1 alone removes all three bolts, so the blast has passed from one bomb to the next.
  for (const char* bolt : {"s2", "s3", "s4"}) EXPECT_FALSE(HasBolt(bolt)) << bolt;
  EXPECT_FALSE(HasBar("b2"));

  Move("s1", Spare(1, 2));
  // This takes back the second move of s1, which came after the blast, so the blown-up bolts stay
  // gone. The next undo reaches the move that set the bombs off and restores all six bolts.
  game->Click("Undo");
  game->Wait(1);
  EXPECT_FALSE(HasBolt("s3"));

  game->Click("Undo");
  game->Wait(2);
  EXPECT_EQ(Board().bolts.size(), 6u);
  EXPECT_AT(BarNamed("b2"), 1.4f, 1);

  Move("s1", Spare(0, 2), 6);
  EXPECT_FALSE(HasBolt("s4")) << "the bombs are armed again";
}

TEST_F(MechanicsTest, IceOpensAtTheSecondTurnOfItsBar) {
  Load("ice.xml");
  // Taking out s2 turns the bar once and leaves the ice closed; taking out s3 turns it again,
  // after which s1 can move.
  Move("s2", Spare(0, 3), 3);
  EXPECT_TRUE(BoltNamed("s1").locked);
  Move("s3", Spare(1, 3), 0.3);
  Move("s1", Spare(2, 3));
  EXPECT_TRUE(RunUntil(IsComplete, 4));
}

TEST_F(MechanicsTest, ADrillIsFreedByTheLastBarOverIt) {
  Load("drill.xml");
  // One bar has had four seconds to leave and the drill is still locked, so another must lie over
  // it.
  Move("s1", Spare(0, 4), 4);
  EXPECT_TRUE(BoltNamed("s3").locked);
  Move("s2", Spare(1, 4));
  Move("s4", Spare(2, 4), 2);
  Move("s3", Spare(3, 4));
  EXPECT_TRUE(RunUntil(IsComplete, 4));
}

TEST_F(MechanicsTest, ADrillIsFreedByTheLightningThatBurnsItsBar) {
  Load("struck_drill.xml");
  EXPECT_TRUE(BoltNamed("s1").locked);
  // No bolt is touched here: the lock opens by itself once the lightning has struck.
  EXPECT_TRUE(RunUntil([] { return !BoltNamed("s1").locked; }, 5));
  Move("s1", Spare(0, 2));
  Move("s2", Spare(1, 2));
  EXPECT_TRUE(RunUntil(IsComplete, 4));
}

TEST_F(MechanicsTest, TurbinesLiftTheirBarOffTheTopWhenAllAreOn) {
  Load("turbine.xml");
  // With one turbine on, the bar has not stirred after two seconds. The second lifts it past y =
  // 10, and leaving by the top completes the level as a fall does.
  game->Tap({-1.8f, -2});
  game->Wait(2);
  EXPECT_AT(BarNamed("b1"), 0, -2);
  game->Tap({1.8f, -2});
  EXPECT_TRUE(RunUntil([] { return BarNamed("b1").y > 10; }, 2));
  EXPECT_TRUE(RunUntil(IsComplete, 2));
}

TEST_F(MechanicsTest, LightningBlocksTapsUntilItsBarHasBurnt) {
  Load("lightning.xml");
  // The strike is still under way after 2 seconds and over by 2.3, so these waits bracket its end.
  game->Wait(2);
  game->Tap(At(BoltNamed("s1")));
  EXPECT_FALSE(BoltNamed("s1").selected);
  EXPECT_AT(BarNamed("b1"), 0, 1);

  game->Wait(0.3);
  EXPECT_TRUE(Board().playing);
  EXPECT_EQ(Board().bars.size(), 1u);
  EXPECT_TRUE(Shows("Mechanic LightningStrike Done"));
}

TEST_F(MechanicsTest, AStrikeThatIsClearedAwayDoesNotBlockTheNextLevel) {
  Load("lightning.xml");
  // Loaded at once, while the first level's strike is still pending; play must not wait for it.
  Load("swing.xml");
  EXPECT_TRUE(Board().playing);
}

}  // namespace
}  // namespace pinfall
