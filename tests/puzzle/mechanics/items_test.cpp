/*
 * Plays small levels to check the items and bombs that react to bars and bolts. A test places its
 * pieces with Play, which starts the level, then lets simulated time run and looks at what is left
 * in the scene or what the counting controller has gathered. Bars that no bolt pins fall, and
 * several tests use such a bar as the thing that sets an item off.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "puzzle/board_test.h"
#include "puzzle/mechanics/bomb_drop.h"
#include "puzzle/mechanics/bomb_mechanic.h"
#include "puzzle/mechanics/collectable_item.h"
#include "puzzle/mechanics/drill.h"
#include "puzzle/mechanics/level_object_follower.h"

namespace pinfall {
namespace {

using ItemsTest = BoardTest;

TEST_F(ItemsTest, ATimeItemAddsTenSecondsUnlessTheBarIsBrandNew) {
  // The unpinned bar starts at height 5, touching the upper item as it appears, which must give
  // nothing. It then falls onto the item at 0, so the total is 10 and one item remains.
  Play(BarXml(1, {0, 5}) + PieceXml("time_item", {0, 4.5f}) + PieceXml("time_item", {0, 0}));
  RunFor(2);
  EXPECT_EQ(controller->addedTime, 10);
  EXPECT_EQ(All<TimeItem>().size(), 1u);
}

TEST_F(ItemsTest, AKeyOpensABoltBeforeAHoleAndStaysWhenNothingIsLocked) {
  Play(BarXml(1, {0, 5}) + PieceXml("key", {0, 3}) + PieceXml("key", {0, -6}) + PieceXml("key", {0, -8}) +
       PieceXml("bolt-lock", {4, 0}) + PieceXml("hole", {-4, 0}));
  Nth<BoardHole>().Lock();
  ASSERT_TRUE(RunUntil([] { return !Nth<Bolt>().Locked; }));
  // Tested at the moment the bolt opens, which proves the order: the bar meets three keys on its
  // way down, the first frees the bolt, the second the hole, and the third finds nothing locked.
  EXPECT_TRUE(Nth<BoardHole>().Locked);
  RunFor(2);
  EXPECT_FALSE(Nth<BoardHole>().Locked);
  ASSERT_EQ(All<Key>().size(), 1u);
  EXPECT_FALSE(Nth<Key>().IsCollected());
}

TEST_F(ItemsTest, ADrillIsFreedHoweverItsBarGoes) {
  const std::function<void(Bar&)> removals[] = {[](Bar& bar) { bar.Object().SetActive(false); },
                                                [](Bar& bar) { bar.PlayBurnFX(); }};
  for (const auto& remove : removals) {
    NewTable();
    Play(BarXml(1, {}) + PieceXml("bolt-drill", {-1.5f, 0}) + PieceXml("bolt", {1.5f, 0}) +
         PieceXml("drill", {}));
    RunFor(0.5f);
    remove(Nth<Bar>());
    RunFor(3);
    // The pointer difference prints the index of the removal that failed.
    EXPECT_FALSE(Nth<Bolt>().DrillLocked) << &remove - removals;
    EXPECT_TRUE(All<Drill>().empty());
  }
}

TEST_F(ItemsTest, ADrillIsFreedByLightningThatStrikesAsTheLevelBegins) {
  constexpr std::string_view kMarks[] = {"", R"(mechanic="LightningStrike")"};
  for (const std::string_view mark : kMarks) {
    NewTable();
    Play(BarXml(1, {}, mark) + PieceXml("bolt-drill", {0, 4}) + PieceXml("drill", {}));
    // Runs after Play but before the next frame, so the strike is set on a level that has only
    // just begun. The other round has the mark in the text.
    if (mark.empty()) Nth<Bar>().SetMechanic(Mechanic::LightningStrike);
    RunFor(4);
    EXPECT_FALSE(Nth<Bolt>().DrillLocked) << "marked in the file: " << !mark.empty();
  }
}

TEST_F(ItemsTest, ADrillStaysWhileAStruckBarStillLiesOnIt) {
  Play(BarXml(2, {}, R"(mechanic="LightningStrike")") + BarXml(1, {}) + PieceXml("bolt-drill", {0, 4}) +
       PieceXml("drill", {}));
  RunFor(1);
  EXPECT_FALSE(Nth<Drill>().IsCollected()) << "the bar that nothing pins has fallen away";
  RunFor(4);
  EXPECT_FALSE(Nth<Bolt>().DrillLocked);
}

TEST_F(ItemsTest, ABombGoesOffOnceHoweverManyBlastsReachIt) {
  constexpr std::string_view kShortFuse = R"(bombMechanicCount="1")";
  // The bolt at (0, 1) is about 1.41 from both short fuses, so two blasts reach it, yet three
  // bombs must log three effects. Its own count of 9 cannot run out after one drop. The plain bolt
  // at (3, 0) is 2 from the nearest bomb and survives.
  Play(PieceXml("bolt", {-1, 0}, kShortFuse) + PieceXml("bolt", {1, 0}, kShortFuse) +
       PieceXml("bolt", {0, 1}, R"(bombMechanicCount="9")") + PieceXml("bolt", {3, 0}));
  controller->OnBarDrop({});
  RunFor(1);
  EXPECT_EQ(std::ranges::count(Log::History(), "do destroy vfx", &LogLine::text), 3);
  EXPECT_EQ(All<Bolt>().size(), 1u) << "a tap circle does not widen a blast";
}

TEST_F(ItemsTest, UndoBringsBackABombThatTookOnlyItsOwnBolt) {
  Level& level = Play(BarXml(1, {}) + PieceXml("bolt", {-1.5f, 0}, R"(bombMechanicCount="1")") +
                      PieceXml("bolt", {1.5f, 0}));
  // The state has to be recorded before the drop, as Undo returns to it: the bolt is back and its
  // count reads 1 again.
  level.Record();
  controller->OnBarDrop({});
  RunFor(1);
  ASSERT_EQ(All<Bolt>().size(), 1u);

  level.Undo();
  RunFor(2);
  EXPECT_EQ(All<Bolt>().size(), 2u);
  EXPECT_EQ(Nth<BombMechanic>().txtCount->text, "1");
  EXPECT_LT(Nth<Bar>().Object().Position().Length(), 0.01f) << "both bolts pin it again";
}

TEST_F(ItemsTest, ADroppedBombEndsItsMechanicOnceHoweverItsFallEnds) {
  const auto drop = [this] {
    BaseGameplay::MechanicBegin->Raise(Mechanic::Bomb);
    EXPECT_FALSE(controller->Interacable);
  };
  const auto expectOver = [this] {
    // Seven seconds is longer than any of the falls may take. A count of exactly 0 shows that the
    // mechanic was ended once, not twice.
    RunFor(7);
    EXPECT_TRUE(controller->Interacable);
    EXPECT_EQ(controller->Running(Mechanic::Bomb), 0);
    EXPECT_TRUE(All<BombDrop>().empty());
  };
  drop();
  EXPECT_TRUE(RunUntil([this] { return controller->Interacable; }, 3)) << "through the wall";
  expectOver();

  Play(ObjectXml(R"(shape="bar" deep="1")", {}, {9, 0.72f}) + PieceXml("bolt", {-4, 0}) +
       PieceXml("bolt", {4, 0}));
  drop();
  expectOver();
  EXPECT_TRUE(All<Bar>().empty());

  drop();
  // With game time stopped the bomb must still finish, or the controller would stay locked.
  Time::SetScale(0);
  expectOver();
}

TEST_F(ItemsTest, AFollowerMirrorsItsTarget) {
  SceneObject& holder = SceneObject::Create("Holder");
  holder.SetLocalAngles({20, 0, 0});
  SceneObject& target = holder.AddChild("Target", {2, 3});
  target.SetLocalAngles({5, 0, 30});
  auto& follower = SceneObject::Create("Follower").Add<LevelObjectFollower>();
  follower.target = target;
  follower.followX = follower.mirrorX = follower.followRotation = true;
  follower.positionOffset = {0.5f, 1};
  Step();
  // The offset is added before mirroring: -(2 + 0.5) = -2.5. Y is not followed, so it stays 0 in
  // spite of its offset. The angles are the target's world angles, 20 + 5 = 25 about x, with z
  // turned from 30 to -30.
  EXPECT_EQ(follower.Object().Position(), (Vec2{-2.5f, 0}));
  EXPECT_EQ(follower.Object().LocalAngles(), (Vec3{25, 0, -30}));
}

}  // namespace
}  // namespace pinfall
