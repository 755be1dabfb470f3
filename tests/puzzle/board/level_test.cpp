/*
 * Plays small tables written as level XML and checks how a level starts, undoes moves and lets
 * bars go. Some tests cover the strikes and bombs granted by a winning streak, others the physics
 * of bars, bolts and holes. Pieces are fetched by type and index, so the order in which a table
 * lists them matters to the tests.
 */
#include "game/progression/winning_streak.h"
#include "game/services/game_service.h"
#include "puzzle/board_test.h"

namespace pinfall {
namespace {

using LevelTest = BoardTest;

// A bar centred on x = 0 and held by a bolt 1.5 to each side, so it cannot swing.
std::string PinnedBar(int deep, float y, std::string_view attributes = "") {
  return BarXml(deep, {0, y}, attributes) + PieceXml("bolt", {-1.5f, y}) + PieceXml("bolt", {1.5f, y});
}

void WinInARow(int levels) {
  GameService::Instance().FirebaseRemoteConfig.emplace();
  // The streak needs the service, which must outlast the new tables that a test asks for.
  Scenes::MakePersistent(GameService::Instance().Object());
  while (levels-- > 0) WinningStreak::OnWin();
}

TEST_F(LevelTest, GrantedLightningSkipsABarThatIsStruckAlready) {
  WinInARow(1);
  // The only bar has a strike of its own, so the one granted by the win finds no other target.
  // Taps must open again once that single strike is over.
  Play(BarXml(1, {}, R"(mechanic="LightningStrike")"));
  EXPECT_FALSE(controller->Interacable);
  RunFor(2.4f);
  EXPECT_TRUE(controller->Interacable);
}

TEST_F(LevelTest, AStreakStrikesOneBarAndFromLevelTenDropsABomb) {
  WinInARow(3);
  // Two stages make a level, so index 17 is the hard half of level 9 and index 18 the easy half of
  // level 10.
  for (const auto [stage, bombs] : {std::pair{17, 0}, {18, 1}}) {
    GameService::SetCurrentLevelIndex(stage);
    NewTable();
    Play(PinnedBar(1, 0) + PinnedBar(2, 2));
    EXPECT_EQ(std::ranges::count_if(All<Bar>(), &Bar::IsStruck), 1);
    EXPECT_EQ(controller->Running(Mechanic::Bomb), bombs);
  }
}

TEST_F(LevelTest, AStrikeOnAHardStageComesASecondLater) {
  controller->IsHardLevel = true;
  Play(BarXml(1, {}, R"(mechanic="LightningStrike")"));
  // The bar must still be there at 3.1 s and gone by 3.3 s.
  RunFor(3.1f);
  EXPECT_EQ(All<Bar>().size(), 1u);
  RunFor(0.2f);
  EXPECT_TRUE(All<Bar>().empty());
}

TEST_F(LevelTest, UndoDoesNotWaitAgainForABarThatWasKnockedOff) {
  Level& level = Play(PinnedBar(1, 0));
  EXPECT_FALSE(level.CanUndo());
  level.Record();
  EXPECT_TRUE(level.CanUndo());

  Bar& bar = Nth<Bar>();
  // Puts the bar by hand into the state of one knocked off after the record was made. Undo must
  // leave it unscrewed, and must still use up the record.
  bar.Object().SetActive(false);
  bar.screwed = false;
  DestroyNow(Nth<Bolt>().Object());
  level.Undo();
  RunFor(0.2f);
  EXPECT_FALSE(bar.screwed);
  EXPECT_FALSE(level.CanUndo());
}

TEST_F(LevelTest, ASecondUndoWithinTheFirstsPauseStillEndsPinned) {
  Level& level = Play(PinnedBar(1, 0) + PieceXml("hole", {-1, 4}) + PieceXml("hole", {1, 4}));
  for (const std::size_t i : {0, 1}) {
    level.Record();
    // Holes 2 and 3 are the free ones, so each bolt gets its own.
    Nth<Bolt>(i).Screw(Nth<BoardHole>(2 + i));
    RunFor(0.5f);
  }
  level.Undo();
  // Three steps are too few for the first undo to finish, so the second one overlaps it.
  Step(3);
  level.Undo();
  RunFor(1);
  EXPECT_LT(Nth<Bar>().Object().Position().Length(), 0.01f);
}

TEST_F(LevelTest, ABarLeavesOnceWhateverItsShapeAndAlsoThroughACorner) {
  // The star falls from the middle, while the arch starts far out past a corner. A count of
  // exactly two shows that neither was missed or counted twice.
  Play(ObjectXml(R"(shape="star" deep="1")", {}, {4, 4}) +
       ObjectXml(R"(shape="arch" deep="2")", {22, -22}, {4, 4}));
  RunFor(4);
  EXPECT_EQ(controller->drops, 2);
}

TEST_F(LevelTest, ABarAsLongAsTheBoardSwingsWithoutLeaving) {
  // The bolt is about 7.14 from the centre of a bar that reaches 7.5 each way, so nearly the whole
  // length swings out from it.
  Play(ObjectXml(R"(shape="bar" deep="1")", {}, {15, 0.72f}, "rotation=-53;") +
       PieceXml("bolt", {-4.3f, -5.7f}));
  RunFor(10);
  EXPECT_EQ(controller->drops, 0);
}

TEST_F(LevelTest, AMovedBoltKeepsOneSpareJoint) {
  Play(BarXml(1, {}) + BarXml(2, {}) + BarXml(3, {}) + PieceXml("bolt", {}) + PieceXml("hole", {0, 4}));
  Nth<Bolt>().Screw(Nth<BoardHole>(3));
  const auto joints = Nth<Bolt>().Object().GetAll<HingeJoint>();
  ASSERT_EQ(joints.size(), 1u);
  // The joints to the three bars are gone, and the one left holds no body.
  EXPECT_EQ(joints[0]->ConnectedBody(), nullptr);
}

TEST_F(LevelTest, AHoleIsFreeOnlyUnderACutOutThatLinesUp) {
  Play(BarXml(1, {}) + PieceXml("bolt", {}) + PieceXml("turbine", {1.5f, 0}) + PieceXml("hole", {}));
  BoardHole& hole = Nth<BoardHole>(1);
  // The cut-out is at the origin, where 0.04 off still lines up and 0.06 does not. At x = -1 the
  // bar is solid, and a hole is clear of its edge somewhere between 0.48 and 0.53.
  const std::pair<Vec2, bool> cases[] = {{{0.04f, 0}, false},
                                         {{0.06f, 0}, true},
                                         {{-1, 0.48f}, true},
                                         {{-1, 0.53f}, false},
                                         {{1.5f, 0.6f}, false}};
  for (const auto& [position, isBlocked] : cases) {
    hole.Object().SetPosition(position);
    EXPECT_EQ(hole.CheckIfCollidingWithBars(), isBlocked) << position.x << ", " << position.y;
  }
}

TEST_F(LevelTest, ABarsWeightLiesAwayFromTheBoardsMiddleLine) {
  // The shift is 0.025 outwards however far the bar is from the line, and a bar right on it counts
  // as being on the right.
  const std::pair<float, float> cases[] = {{0, 0.025f}, {2, 0.025f}, {-0.5f, -0.025f}};
  for (const auto& [x, weightX] : cases) {
    NewTable();
    Play(BarXml(1, {x, 0}));
    EXPECT_NEAR(Nth<Bar>().physicBody->CenterOfMass().x, weightX, 1e-4) << "a bar at " << x;
  }
}

TEST_F(LevelTest, AKnockPushesABarAwayFromTheMiddleLineThreeTimesAContact) {
  for (const float side : {1.0f, -1.0f}) {
    NewTable();
    Play(BarXml(1, {2 * side, 0}));
    SceneObject& other = SceneObject::Create("Other");
    other.tag = BoardTag::kBar;
    Collider& collider = other.Add<CircleCollider>(0.5f);
    Bar& bar = Nth<Bar>();
    ContactHandler& handler = bar;
    // The fourth knock of contact 1 adds nothing and contact 2 starts afresh, so four pushes of
    // 0.3 make a speed of 1.2.
    for (const ContactId contact : {1, 1, 1, 1, 2}) handler.OnCollisionEnter({collider, other, {}, contact});
    EXPECT_NEAR(bar.physicBody->Velocity().x, 4 * 0.3f * side, 1e-4) << "three pushes, then a new contact's";
  }
}

}  // namespace
}  // namespace pinfall
