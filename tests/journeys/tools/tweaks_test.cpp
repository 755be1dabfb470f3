/*
 * Plays the tweaks scene in the whole game and checks that a downloaded sheet, the panel's
 * controls and the objects bound to them stay in step. The fixture points the game at a local
 * server before any launch, and a test that needs a sheet serves it before it launches. Results
 * are read back from visible texts and from the ball, which is looked up afresh each time because
 * hiding it makes the lookup null.
 */
#include "engine/scene/scenes.h"
#include "playing/game_test.h"
#include "support/test_server.h"

namespace pinfall {
namespace {

// Name and value are parted by a tab. The last row has no line end, yet its -0.5 must still
// arrive.
constexpr char kSheet[] =
    "greeting\tHowdy\n"
    "coins\t12345678\n"
    "moodLively\t1\n"
    "ballVisible\t0\n"
    "// skyIndex\t2\n"
    "ballX\t-0.5";

class Tweaks : public GameTest {
 protected:
  Tweaks() {
    options.scene = "tweaks";
    settings.Set("tweakSheetUrl", server.Url("/tweaks.tsv"));
  }

  static SceneObject* Ball() { return Scenes::FindObject("Ball"); }
  // Drags a slider's knob sideways by that many canvas units.
  void Slide(std::string_view name, int distance) {
    const Vec2 from = At(*FindControl(name));
    game->PointerDown(from);
    // A step after each pointer event gives the press, the move and the release a frame each.
    game->Step();
    game->PointerMove(from + Vec2{static_cast<float>(distance), 0});
    game->Step();
    game->PointerUp();
    game->Step();
  }

  // The button beside a slider that takes it back.
  void Revert(std::string_view slider) {
    // These buttons all share one name, so the right one is told by its y, which must equal the
    // slider's exactly.
    const int row = FindControl(slider)->y;
    for (const ControlState& control : game->State().controls) {
      if (control.name != "Revert" || control.y != row) continue;
      game->PointerDown(At(control));
      game->Step();
      game->PointerUp();
      game->Step();
    }
  }
  static Vec2 At(const ControlState& control) {
    return {static_cast<float>(control.x), static_cast<float>(control.y)};
  }

  TestServer server;
};

TEST_F(Tweaks, FillsItsValuesFromTheSheetAndKeepsThemForTheNextStart) {
  server.Serve("/tweaks.tsv", {kSheet});
  Launch();
  Await("the sheet", [] { return Shows("Complete"); });
  // The coins must show twice, in full as 12345678 and shortened to 12M.
  for (const char* text : {"Howdy", "12M", "Lively", "-0.5", "12345678"}) EXPECT_TRUE(Shows(text)) << text;
  EXPECT_EQ(Ball(), nullptr);
  Click("ball.visible");
  ASSERT_NE(Ball(), nullptr);
  EXPECT_EQ(Ball()->LocalPosition().x, -190);

  // The second run gets only an empty body with status 500, so the texts below must come from what
  // the first run stored.
  server.Serve("/tweaks.tsv", {"", 500});
  Launch();
  game->Step();
  EXPECT_TRUE(Shows("Howdy"));
  Await("the failed download", [] { return Shows("Error"); });
  EXPECT_EQ(server.Requests("/tweaks.tsv").size(), 7u);
  EXPECT_TRUE(Shows("12M"));
}

// The sheet turns the mood lively before it gives the lively text, and then changes the text not chosen.
TEST_F(Tweaks, TheMoodFollowsTheTextsOfItsOptionsAsWellAsItsControl) {
  server.Serve("/tweaks.tsv", {"moodLively\t1\nmoodBusy\tBustling\nmoodCalm\tSerene"});
  Launch();
  Await("the sheet", [] { return Shows("Complete"); });
  EXPECT_TRUE(Shows("Bustling"));
  EXPECT_FALSE(Shows("Lively"));
  Click("mood.lively");
  EXPECT_TRUE(Shows("Serene"));
  EXPECT_FALSE(Shows("Calm"));
}

TEST_F(Tweaks, DrivesBoundObjectsFromItsControls) {
  Launch();
  Await("the panel", [] { return CanClick("ball.x"); });
  ASSERT_NE(Ball(), nullptr);
  const Vec2 start = Ball()->LocalPosition();

  Slide("ball.x", 80);
  EXPECT_GT(Ball()->LocalPosition().x, start.x + 100);
  EXPECT_TRUE(Shows("0.5"));
  Revert("ball.x");
  EXPECT_EQ(Ball()->LocalPosition().x, start.x);

  Click("ball.visible");
  EXPECT_EQ(Ball(), nullptr);
  Click("ball.visible");
  EXPECT_NE(Ball(), nullptr);

  // A drag this long must carry the coins into the millions, where the short form ends in M.
  Slide("coins", 400);
  EXPECT_TRUE(Shows("M"));
  // The heading folds its own group away and leaves the coins, which belong to another, within
  // reach.
  Click("BALL");
  EXPECT_FALSE(CanClick("ball.visible"));
  EXPECT_TRUE(CanClick("coins"));
  Click("BALL");
  EXPECT_TRUE(CanClick("ball.visible"));
}

}  // namespace
}  // namespace pinfall
