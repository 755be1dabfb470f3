/*
 * Plays the building of rooms on the home, where pieces are spent on a room's models one after
 * another while the button is held. ArriveWith puts pieces and progress into the profile before
 * the game starts; the helpers then press, hold, swipe and collect, and the tests read the page on
 * screen and the saved building data. Restart starts the game again on what was saved, while
 * Revisit comes back to the home with the changes made in the running game.
 */
#include <climits>

#include "engine/ui/ui.h"
#include "journeys/home/home_test.h"
#include "screens/home/main_menu.h"
#include "screens/rooms/main_content_build.h"

namespace pinfall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// The sum of the living room's eight models: 12 + 8 + 10 + 11 + 11 + 14 + 11 + 13. The progress
// lists in the tests below are measured against these counts.
constexpr int kLivingRoomPieces = 90;
constexpr int kSofaPieces = 12;
constexpr int kLastRoom = 5;

class RoomsTest : public HomeTest {
 protected:
  // A finishedRoom of -1 means that no room is finished yet; otherwise the player builds in the
  // room after it, so 1 opens page 2.
  void ArriveWith(int pieces, int finishedRoom = -1, RoomData progress = {}) {
    profile.roomInfo = {pieces, finishedRoom, std::move(progress)};
    Arrive();
  }

  // Leaves the pointer down, since building goes on only while it is held. The caller has to lift
  // it.
  void PressBuild() {
    const ControlState button = FindControl("Build").value();
    game->PointerDown({static_cast<float>(button.x), static_cast<float>(button.y)});
    game->Step();
  }
  // The continue button comes up when the room is finished and also when the pieces run out, so
  // this serves both cases. The pointer is lifted only after that.
  void HoldUntilContinue() {
    PressBuild();
    Await("the continue button", [] { return CanClick("Continue"); });
    game->PointerUp();
    game->Step();
  }
  void CollectReward() {
    Click("Continue");
    AwaitScreen("BuildCompleteRewardPopup");
    Click("Close");
    game->Wait(1);
  }
  // Drags to the right, from 300 to 900 in steps of 60 with a frame for each, which brings the
  // previous page into view. The wait lets the strip settle before Page() is read.
  void SwipeBack() {
    game->PointerDown({300, 700});
    for (float x = 300; x <= 900; x += 60) {
      game->PointerMove({x, 700});
      game->Step();
    }
    game->PointerUp();
    game->Wait(1);
  }

  static MainContentBuild& Content() { return *Scenes::Find<MainContentBuild>(); }
  static int Page() { return Content().scrollView->CenteredPage(); }
  static PlayerBuildingInfo& Saved() { return Player().Profile().roomInfo; }
  static std::vector<std::string> FinishedModels() {
    std::vector<std::string> names;
    // Relies on the room views being found in the order of their pages.
    for (const RoomModelView& model : Alive(Scenes::FindAll<RoomView>().at(Page())->models)) {
      if (model.completedObj->IsActive()) names.push_back(model.Name());
    }
    return names;
  }
};

TEST_F(RoomsTest, HoldingBuildsARoomThroughItsRewardToTheNext) {
  ArriveWith(kLivingRoomPieces + 5);
  HoldUntilContinue();
  EXPECT_EQ(Player().Puzzle(), 5);
  EXPECT_EQ(FinishedModels().size(), 8u);
  EXPECT_FALSE(CanClick("Build") || CanClick("Play") || CanClick("Shop"));

  Click("Continue");
  AwaitScreen("BuildCompleteRewardPopup");
  game->Wait(1);
  EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"x3", "x1"}));
  Click("Close");
  game->Wait(1);
  EXPECT_EQ(Page(), 1);
  EXPECT_TRUE(FinishedModels().empty());
  EXPECT_TRUE(CanClick("Play") && CanClick("Shop"));
  EXPECT_EQ(Player().BoosterUndo(), 3);
  EXPECT_EQ(Player().BoosterUnscrew(), 1);

  HoldUntilContinue();
  // The five pieces left over from the first room go into the next one's first model, and running
  // out ends the hold.
  EXPECT_EQ(Saved().currentRoom->Get(0), 5);
  for (const char* event :
       {"build_1_model_1_start", "build_1_model_8_start", "build_1_complete", "build_2_model_1_start"})
    EXPECT_EQ(CountEvents(event), 1) << event;
}

TEST_F(RoomsTest, LettingGoStopsAndARestartGoesOnFromThere) {
  ArriveWith(kSofaPieces + 3);
  PressBuild();
  // The condition names the exact count, so the pointer is lifted at the fifth piece: 15 - 5 = 10
  // remain, and the sofa shows 12 - 5 = 7 to go.
  Await("five pieces", [] { return Saved().currentRoom->Get(0) == 5; });
  game->PointerUp();
  game->Wait(1);
  EXPECT_EQ(Player().Puzzle(), kSofaPieces - 2);
  EXPECT_THAT(Ui::VisibleTexts(), Contains(std::to_string(kSofaPieces - 5)));

  Restart();
  HoldUntilContinue();
  EXPECT_THAT(FinishedModels(), ElementsAre("sofa"));
  // Of the ten pieces left, seven finish the sofa and three go into the second model.
  EXPECT_EQ(Saved().currentRoom->Get(1), 3);
  Click("Continue");
  EXPECT_FALSE(IsOpen("BuildCompleteRewardPopup"));

  // Without pieces the button leaves the home as it is.
  Click("Build");
  EXPECT_TRUE(CanClick("Play"));
  EXPECT_EQ(Player().Puzzle(), 0);
}

TEST_F(RoomsTest, APressInTheMiddleOfAStepKeepsBuilding) {
  ArriveWith(6);
  // This first click starts a step and lets go, so the hold that follows begins while that step is
  // still running.
  game->Click("Build");
  HoldUntilContinue();
  EXPECT_EQ(Player().Puzzle(), 0);
}

TEST_F(RoomsTest, TheRewardIsPaidOnceWhenTheGameEndsBeforeItIsShown) {
  // All models but the last are full, and that one lacks 13 - 10 = 3 pieces, which leaves 20 - 3 =
  // 17. The restart comes before Continue is pressed, so the reward must already be paid by then
  // and not be paid again.
  ArriveWith(20, -1, {{12, 8, 10, 11, 11, 14, 11, 10}});
  HoldUntilContinue();
  Restart();
  EXPECT_EQ(Player().BoosterUndo(), 3);
  EXPECT_EQ(Player().Puzzle(), 17);
  EXPECT_EQ(Saved().unlockedRoomIndex, 0);
  EXPECT_EQ(Content().scrollView->PageCount(), 2);
}

TEST_F(RoomsTest, AfterTheLastRoomThereIsMoreSoon) {
  // The room lacks five pieces, so 15 remain. The second run repeats the check after a restart,
  // and pressing Build must not spend any in either.
  ArriveWith(20, kLastRoom - 1, {{42, 62, 46, 56, 54, 58, 62, 65}});
  HoldUntilContinue();
  CollectReward();
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(FinishedModels().size(), 8u);
    Click("Build");
    AwaitScreen("MessagePopup");
    EXPECT_TRUE(RunUntil([] { return Shows("MORE SOON!"); }));
    EXPECT_EQ(Player().Puzzle(), 15);
    Restart();
  }
}

TEST_F(RoomsTest, ProgressThatDoesNotFitIsClampedAndBuildingGoesOn) {
  struct Case {
    const char* what;
    RoomData progress;
    int piecesSpent;
  };
  // A room that is full but unpaid is set back to one piece short, so that building it can still
  // lead to the reward: that is the 1 in the first and last cases. In the middle one the sofa
  // lacks 12 - 10 = 2 and the last model 13 - 12 = 1, which makes 3.
  for (const auto& [what, progress, piecesSpent] : std::vector<Case>{
           {"too much of everything", {std::vector(20, INT_MAX)}, 1},
           {"later models full", {{10, 99, 99, 99, 99, 99, 99, 12}}, 3},
           {"finished but never paid", {{12, 8, 10, 11, 11, 14, 11, 13}, true}, 1},
       }) {
    SCOPED_TRACE(what);
    ArriveWith(50, -1, progress);
    HoldUntilContinue();
    EXPECT_EQ(Player().Puzzle(), 50 - piecesSpent);
    EXPECT_EQ(Saved().unlockedRoomIndex, 0);
    EXPECT_EQ(Player().BoosterUndo(), 3);
  }

  // Neither the selected room nor the finished one exists; both are brought back to the last
  // room's page.
  StorePreference("LastSelectedRoom", 77);
  ArriveWith(50, INT_MAX);
  EXPECT_EQ(Page(), kLastRoom);
  Click("Build");
  AwaitScreen("MessagePopup");
}

TEST_F(RoomsTest, ACountOfZeroCostsOnePieceAndAnUnlistedModelItsOwnCount) {
  ArriveWith(1 + 8);
  // The sofa's count of 0 is raised to 1. The rug isn't in this table and keeps its own 8, so nine
  // pieces finish exactly these two. The config changes after the arrival, hence the Revisit that
  // builds the room anew.
  RoomConfigAsset::Load()->ApplyConfig("roomId\tmodelName\tpiecesRequired\nliving_room\tsofa\t0\n");
  Revisit();
  HoldUntilContinue();
  EXPECT_THAT(FinishedModels(), ElementsAre("sofa", "rug"));
}

TEST_F(RoomsTest, StartingPiecesComeOnceByLevel) {
  for (const auto& [level, pieces] : {std::pair{9, 0}, {10, 100}, {45, 800}}) {
    StorePreference("GiveBuildReward", 0);
    Arrive(level);
    EXPECT_EQ(Player().Puzzle(), pieces) << level;
    // At level 100 a second grant would be noticed, so an unchanged count after the restart shows
    // that the pieces were given only once.
    GameService::SetCurrentLevelIndex(100);
    Restart();
    EXPECT_EQ(Player().Puzzle(), pieces) << level;
  }
}

TEST_F(RoomsTest, TheStripKeepsTheBrowsedRoomUntilThePlayerBuilds) {
  ArriveWith(9, 1);
  EXPECT_EQ(Page(), 2);
  SwipeBack();
  Restart();
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(FinishedModels().size(), 8u);
  Click("Chat_cake");
  EXPECT_TRUE(RunUntil([] { return Shows("Is that cake for me?"); }, 1));

  // Pressing Build takes the strip from the browsed page 1 back to page 2, where the building goes
  // on, and the swipe no longer moves it.
  Click("Build");
  SwipeBack();
  EXPECT_EQ(Page(), 2);
}

TEST_F(RoomsTest, TheTabsComeBackWhenAnOfferLeadsAwayFromBuilding) {
  ArriveWith(9);
  Click("Build");
  EXPECT_FALSE(CanClick("Home"));
  MainMenu::FocusShopVipPass(30);
  Click("Home");
  EXPECT_TRUE(CanClick("Play"));
}

TEST_F(RoomsTest, APreviewedRoomLeavesTheSavedOnesAlone) {
  ArriveWith(3, 0, {{4}});
  MainMenu::instance->CheatLoadRoom(4);
  game->Wait(1);
  HoldUntilContinue();
  EXPECT_TRUE(Shows("WORKSHOP"));
  // The saved list must still be the single entry 4, neither changed nor filled up by the
  // previewed room.
  EXPECT_THAT(Saved().currentRoom->progresses, ElementsAre(4));
  Revisit();
  EXPECT_EQ(Content().scrollView->PageCount(), 2);
}

}  // namespace
}  // namespace pinfall
