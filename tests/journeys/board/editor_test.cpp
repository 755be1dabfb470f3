/*
 * Lays out a level in the editor the way a designer would, by choosing a tool and tapping the
 * board, then generates the playable board, checks its physics and goes back to editing. Two views
 * are compared: Pieces counts the editor's own objects, while Board reads what was generated from
 * them.
 */
#include "engine/core/record_json.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "playing/board_game_test.h"
#include "puzzle/tools/level_editor_manager.h"

namespace pinfall {
namespace {

// Drag keeps the pointer down at its destination for this many frames before letting go.
constexpr int kHeldFrames = 10;

class EditorTest : public BoardGameTest {
 protected:
  EditorTest() {
    options.scene = "editor";
    Launch();
  }

  void Add(std::string_view kind, Vec2 at) {
    game->Click("Add");
    game->Click(kind);
    game->Tap(at);
  }
  // A bar needs a layer between the choice of tool and the tap, so Add cannot place it.
  void AddBar(int layer, Vec2 at) {
    game->Click("Add");
    game->Click("Bar");
    game->Click("Layer" + std::to_string(layer));
    game->Tap(at);
  }
  // In world units, from one place to another.
  void Drag(Vec2 from, Vec2 to) {
    game->PointerDown(Camera::WorldToScreen(from));
    game->Step(2);
    game->PointerMove(Camera::WorldToScreen(to));
    game->Step(kHeldFrames);
    game->PointerUp();
    game->Step();
  }

  static LevelEditorManager& Editor() { return *Scenes::Find<LevelEditorManager>(); }
  static std::size_t Pieces() { return Editor().gameObjects.size(); }
};

TEST_F(EditorTest, ALevelIsLaidOutGeneratedAndEditedAgain) {
  AddBar(1, {0, 3});
  AddBar(3, {1, 1});
  Add("Bolt", {-1.5f, 3});
  Add("Bolt", {1.5f, 3});
  Add("Bolt", {-0.5f, 1});
  Add("BoardHole", {0, -3});
  Add("HoleMask", {2.5f, 1});
  Add("Key", {-3, -4});
  Add("Key", {3, -4});
  // Two bars, three bolts with their three holes, one board hole, one mask and two keys: 2 + 6 + 1
  // + 1 + 2 = 12.
  ASSERT_EQ(Pieces(), 12u) << "each bolt brings a hole";

  game->Click("Free");
  Drag({-0.5f, 1}, {-0.5f, 1.1f});
  game->Click("Delete");
  game->Tap({3, -4});
  game->Wait(0.1);
  EXPECT_EQ(Pieces(), 11u);

  game->Click("Generate");
  game->Wait(8);
  const BoardState board = Board();
  ASSERT_EQ(board.bars.size(), 2u);
  EXPECT_AT(board.bars[0], 0, 3) << "two bolts hold it level";
  EXPECT_TRUE(board.bars[0].screwed);
  // At rest its middle would be 1.5 below the bolt dragged to y = 1.1, at about -0.4.
  EXPECT_LT(board.bars[1].y, 0.5f) << "one bolt holds it, and it has swung down";
  EXPECT_NEAR(Distance(At(board.bars[1]), {-0.5f, 1.1f}), 1.5f, 0.05f) << "it hangs on the dragged bolt";
  EXPECT_EQ(board.bolts.size(), 3u);
  // Three holes came with the bolts and one was placed by hand.
  EXPECT_EQ(board.holes.size(), 4u);
  EXPECT_EQ(game->State().errors, 0);

  game->Click("Back");
  game->Wait(0.1);
  EXPECT_TRUE(Board().bars.empty());
  Add("Bolt", {3, 0});
  // The 11 pieces left after the deletion, plus a bolt and its hole.
  EXPECT_EQ(Pieces(), 13u) << "editing goes on";

  game->Click("Move_Camera");
  const Vec2 camera = Camera::Main()->Object().Position();
  // Dragging to the right pulls the view along, so the camera itself goes left.
  Drag({0, 0}, {2, 0});
  EXPECT_LT(Camera::Main()->Object().Position().x, camera.x - 0.5f) << "it moves the other way";
}

}  // namespace
}  // namespace pinfall
