/*
 * Covers the basic play of a stage: selecting and moving bolts, keeping taps on the interface away
 * from the board, the countdown, and the tutorials. Taps go in at board points, and the outcome is
 * read from the board state, mostly as the ids of the selected bolts. Tutorials come in two kinds,
 * one written as a string in the level file and one held by a packaged template, and both decide
 * which taps get through to the board.
 */
#include "engine/render/camera.h"
#include "framework/gui/gui_manager_base.h"
#include "game/config/level_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/screens/system_screen_data.h"
#include "playing/level_test.h"
#include "puzzle/board/board_layout.h"
#include "puzzle/session/game_manager.h"
#include "support/level_xml.h"

namespace pinfall {
namespace {

// A point on the board with neither a bolt nor a hole.
constexpr Vec2 kNowhere{0, -5};

class Playing : public LevelTest {
 protected:
  void StartWith(const std::string& moreObjects) {
    ServeStages(LevelXml(SimpleObjects() + moreObjects));
    StartAtStage(0);
  }
  void StartWithTutorial(std::string_view data) {
    // The data is a list split by semicolons: first the id of the object to focus on, then the
    // text to show.
    StartWith(PieceXml("tutorial", {}, fmt::format(R"(tutorialData="{}")", data)));
    game->Wait(0.5);
  }
  void TapBolt(const std::string& id) { game->Tap(At(BoltNamed(id))); }
  // Joins the ids of all selected bolts, so two selected at once would give "s1s3" and fail a
  // comparison with either one.
  static std::string Selected() {
    std::string ids;
    for (const BoardState::BoltState& bolt : Board().bolts) ids += bolt.selected ? bolt.id : "";
    return ids;
  }
};

TEST_F(Playing, SelectsOneBoltAtATimeAndMovesItOnlyIntoAFreeHole) {
  const Vec2 underBar{-2.2f, 1};
  StartWith(PieceXml("hole", underBar) + PieceXml("bolt-lock", {0, -3}, R"(id="locked")"));
  // The taps build on each other, each starting from the selection the last one left. A locked
  // bolt changes nothing, another bolt takes over the selection, and the same bolt, an empty point
  // or a hole covered by a bar clears it.
  const std::pair<Vec2, std::string> taps[] = {
      {FreeHole(0), ""},
      {At(BoltNamed("s1")), "s1"},
      {At(BoltNamed("locked")), "s1"},
      {At(BoltNamed("s3")), "s3"},
      {At(BoltNamed("s3")), ""},
      {At(BoltNamed("s3")), "s3"},
      {kNowhere, ""},
      {At(BoltNamed("s3")), "s3"},
      {underBar, ""},
  };
  for (const auto& [point, selected] : taps) {
    game->Tap(point);
    EXPECT_EQ(Selected(), selected) << point.x << ", " << point.y;
  }
  // None of these taps may count as a move, the one on the covered hole included.
  EXPECT_FALSE(GameManager::instance->level->CanUndo());
  Move("s3", FreeHole(2));
  EXPECT_AT(BoltNamed("s3"), FreeHole(2));
  EXPECT_EQ(Selected(), "");
}

TEST_F(Playing, KeepsATapOnAControlOrAPopupFromTheBoard) {
  ServeStages();
  StartAtStage(0);
  // The first start only serves to find where the button lies; the stage is then served again with
  // a bolt right beneath it.
  const ControlState lockedButton = FindControl("Hammer").value();
  const Vec2 underButton =
      Camera::ScreenToWorld({static_cast<float>(lockedButton.x), static_cast<float>(lockedButton.y)});
  StartWith(PieceXml("bolt", underButton, R"(id="hidden")"));
  TapBolt("hidden");
  EXPECT_EQ(Selected(), "");

  // This popup does not pause the stage.
  Gui::Show(GUIName::GUI_MessagePopupHandler, {MessagePopupData{}});
  EXPECT_FALSE(IsPlaying());
  TapBolt("s1");
  EXPECT_EQ(Selected(), "");
}

TEST_F(Playing, CountsDownFromThreeMinutesAndAVipFromMore) {
  const auto clock = [] { return GameManager::instance->timerImage->sprite.Name(); };
  StartWith("");
  // 180 - 54.5 leaves a little over 125 seconds, shown as 02:05.
  game->Wait(54.5);
  EXPECT_TRUE(Shows("02:05"));
  // Now about 30.5 seconds are left and the icon is still the normal one; five seconds later, at
  // about 25.5, it has changed to the low one.
  game->Wait(95);
  EXPECT_EQ(clock(), "icons/clock");
  game->Wait(5);
  EXPECT_EQ(clock(), "icons/clock_low");
  // Added time shows its own icon for about ten seconds: it is still there after 9.5 and gone
  // after 10.5, when the time left is low again.
  GameManager::instance->AddTime(10);
  game->Wait(9.5);
  EXPECT_EQ(clock(), "icons/clock_added");
  game->Wait(1);
  EXPECT_EQ(clock(), "icons/clock_low");

  UserDataService::Instance().AddVipDays(3, "");
  GameManager::LoadLevel(0);
  AwaitStage(0);
  game->Wait(0.5);
  // 03:53 is 233 seconds, half a second after the start, so a VIP begins with almost a minute more
  // than the usual 180.
  EXPECT_TRUE(Shows("03:53"));
  EXPECT_EQ(clock(), "icons/clock_added");
}

TEST_F(Playing, ALevelFilesTutorialTakesOnlyItsFocusBolt) {
  StartWithTutorial("s2;Tap this bolt;0;0;3");
  EXPECT_TRUE(Shows("Tap this bolt"));
  // Another bolt, a hole and a button are tried in turn. None of them may select anything, pause
  // the stage or end the hint.
  TapBolt("s1");
  game->Tap(FreeHole(0));
  game->Click("Undo");
  EXPECT_TRUE(Selected().empty() && IsPlaying() && Shows("Tap this bolt"));
  TapBolt("s2");
  EXPECT_EQ(Selected(), "s2");
  EXPECT_FALSE(Shows("Tap this bolt"));
}

TEST_F(Playing, NoTutorialTrapsThePlayer) {
  // An unknown id, a bar's id and no id at all: none gives a bolt to focus on, so the hint must
  // let the first tap on any bolt through.
  for (const char* data : {"nothing;Hint;0;0;3", "b1;Hint;0;0;3", ";Hint;0;0;3"}) {
    StartWithTutorial(data);
    EXPECT_TRUE(Shows("Hint"));
    TapBolt("s1");
    EXPECT_EQ(Selected(), "s1") << data;
  }
  // With 2 in the third field the first tap is held back, but only for a time: after two seconds
  // the stage can be played to its end.
  StartWithTutorial("nothing;Hint;2;0;3");
  TapBolt("s1");
  EXPECT_EQ(Selected(), "");
  game->Wait(2);
  WinStage();
}

// Builds the stage in code because the tutorial holder refers directly to its bolt and hole. The
// second bolt and hole are there as wrong targets for the taps.
void BuildGuidedStage(SceneObject& root) {
  const auto addBolt = [&root](std::string id, Vec2 at) -> Bolt& {
    auto& bolt = Instantiate(BoltTemplate(), at, 0, &root).Require<Bolt>();
    bolt.xmlObjectId = std::move(id);
    return bolt;
  };
  Instantiate(BarTemplate(), &root);
  addBolt("other", {-2, 0});
  Instantiate(BoardHoleTemplate(), {-2, 3}, 0, &root);
  auto& holder = root.Add<TutorialDataHolder>();
  holder.targetBolt = addBolt("target", {2, 0});
  holder.targetHole = Instantiate(BoardHoleTemplate(), {2, 3}, 0, &root).Require<BoardHole>();
  holder.text1 = "This bolt";
  holder.text2 = "This hole";
}

TEST_F(Playing, ATemplatesTutorialLeadsFromItsBoltToItsHole) {
  ServeStages("");
  LaunchAtStage(0);
  // Put in place right after the launch, before the game turns to its packaged stages.
  LevelConfigAsset::Load()->levels = {{"served_0", {"Guided", BuildGuidedStage}}};
  Await("the first step", [] { return Shows("This bolt") && IsPlaying(); });
  TapBolt("other");
  EXPECT_EQ(Selected(), "");
  // The first tap selects the target. After that a second tap on it, the other bolt, the other
  // hole and an empty point are all ignored, so the selection cannot be lost before the second
  // step is done.
  for (const Vec2 point : {Vec2{2, 0}, Vec2{2, 0}, Vec2{-2, 0}, Vec2{-2, 3}, kNowhere}) game->Tap(point);
  EXPECT_EQ(Selected(), "target");
  EXPECT_TRUE(Shows("This hole"));
  game->Tap({2, 3});
  EXPECT_AT(BoltNamed("target"), 2, 3);
  EXPECT_FALSE(GameManager::instance->IsTutorial());
}

}  // namespace
}  // namespace pinfall
