/*
 * Checks the road of levels on the home screen, in the face the menu has when building mode is
 * off. The tests move the player to a level, revisit home so that the road is laid out again, and
 * compare it as a short text or by measured screen positions. The last test leaves the menu's road
 * aside and builds a scrolling list of its own, to see which levels have cells.
 */
#include <limits>

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/config/level_config_asset.h"
#include "journeys/home/home_test.h"
#include "screens/home/level_scroll_view.h"
#include "screens/home/main_menu.h"
#include "screens/home/room_mascot.h"
#include "screens/home/weekly_progression_panel.h"
#include "screens/kit/kit.h"
#include "screens/skins/character.h"

namespace pinfall {
namespace {

// The remote configuration is stored before Arrive, so the very first home screen already shows
// the road.
class LevelRoadTest : public HomeTest {
 protected:
  LevelRoadTest() {
    SetRemoteConfig(R"({"enable_building_mode": false})");
    Arrive();
  }

  // The configuration holds two items for each level. Level 12 of 65 therefore means 130 items and
  // the index (12 - 1) * 2 = 22.
  void ComeHomeAt(int level, int maxLevel = 65) {
    GameService::Instance().levelConfigAsset->levelConfigItems.resize(2 * static_cast<std::size_t>(maxLevel));
    GameService::SetCurrentLevelIndex((level - 1) * 2);
    Revisit();
  }

  // Each level, with a "v" when it is passed, an "@" for the mascot and a "+" for a gift.
  static std::string Road() {
    // A passed 11 with the mascot on 12 and a gift on 15 reads "11v 12@ 13 14 15+".
    const SceneObject& mascot = *MainMenu::instance->mascot;
    std::string road;
    for (const LevelItemView& cell : Alive(MainMenu::instance->levelItems)) {
      road += (road.empty() ? "" : " ") + cell.levelText->text;
      if (cell.fillImage->Object().IsActive()) road += "v";
      // The mascot is moved from cell to cell as a child, so its parent tells where it stands;
      // hidden, it stands nowhere.
      if (mascot.IsActiveInHierarchy() && mascot.Parent() == &cell.Object()) road += "@";
      if (cell.giftGO->IsActive()) road += "+";
    }
    return road;
  }
};

TEST_F(LevelRoadTest, FollowsThePlayerAndStaysWithinTheLevels) {
  struct Case {
    int level;
    int maxLevel;
    const char* road;
  };
  // Five cells start one level behind the player, so level 12 shows 11 to 15. Level 1 has nothing
  // behind it, and from level 61 of 65 the last five stay put. Past the end all are passed and no
  // mascot shows. A game of three levels still gets five cells. The gift on 15 is seen from level
  // 12 but not once the player stands there.
  for (const auto& [level, maxLevel, road] : std::vector<Case>{
           {1, 65, "1@ 2 3 4 5+"},
           {12, 65, "11v 12@ 13 14 15+"},
           {15, 65, "14v 15@ 16 17 18"},
           {60, 65, "59v 60@ 61 62 63"},
           {61, 65, "61@ 62 63 64 65+"},
           {66, 65, "61v 62v 63v 64v 65v"},
           {65, 65, "61v 62v 63v 64v 65@"},
           {2, 3, "1v 2@ 3 4 5+"},
       }) {
    ComeHomeAt(level, maxLevel);
    EXPECT_EQ(Road(), road) << "level " << level << " of " << maxLevel;
  }
  game->Wait(1);
  EXPECT_TRUE(CanClick("Play"));
  EXPECT_FALSE(CanClick("Build") || CanClick("Customize"));
}

// Around everything that is drawn at or below the object, on the screen, with y downwards.
Rect ScreenBounds(SceneObject& object) {
  // The bounds start inside out, so the first corner replaces both ends. If nothing is drawn they
  // stay that way, with min above max.
  constexpr float kFar = std::numeric_limits<float>::max();
  Rect bounds{{kFar, kFar}, {-kFar, -kFar}};
  for (const Graphic* graphic : object.GetAllInChildren<Graphic>()) {
    const Rect local = graphic->LocalRect();
    // All four corners are taken, since under a rotation a different one can be the outermost.
    for (const Vec2 corner :
         {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
      const Vec2 point = Camera::WorldToScreen(graphic->Object().ToWorld(corner));
      bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
      bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
    }
  }
  return bounds;
}

// The weekly bar spans the road, so only the heights matter.
TEST_F(LevelRoadTest, TheMascotStandsClearOfTheWeeklyBarOnEveryCellInItsTallestHatWhileItWaves) {
  constexpr float kClearance = 8;
  constexpr double kWaveSeconds = 2;
  Player().SetEquippedHat("party_hat");
  // The last five levels put the mascot on each cell in turn.
  for (int level = 61; level <= 65; ++level) {
    ComeHomeAt(level);
    game->Wait(1);
    MainMenu& home = *MainMenu::instance;
    SceneObject& mascot = *home.mascot;
    ASSERT_TRUE(mascot.IsActiveInHierarchy()) << level;
    // Without the hat in place the measured top would be too low and the test would prove nothing.
    ASSERT_THAT(mascot.GetInChildren<Character>()->hatParent->Children(), testing::SizeIs(1));
    const float weeklyBottom = ScreenBounds(home.weeklyProgressionPanel->Object()).max.y;
    float top = ScreenBounds(mascot).min.y;
    mascot.GetInChildren<RoomMascot>()->WaveHand();
    // The condition never holds on purpose: the call runs for the full two seconds and samples the
    // mascot on the way. With y downwards, the smallest value is the highest point reached.
    RunUntil(
        [&] {
          top = std::min(top, ScreenBounds(mascot).min.y);
          return false;
        },
        kWaveSeconds);
    // Below the bar means a larger y, so the mascot's highest point must be at least 8 past the
    // bar's lower edge.
    EXPECT_GE(top, weeklyBottom + kClearance) << "level " << level;
  }
}

TEST_F(LevelRoadTest, TheScrollingRoadKeepsCellsOnlyForTheLevelsInView) {
  SceneObject& root = SceneObject::Create("Road");
  AddCanvas(root);
  auto& road = root.Add<LevelScrollView>();
  road.scroller = AddScrollView<RecyclingList>(root, "List", Flow::Up);
  road.cellViewPrefab = LevelItemTemplate();
  std::vector<LevelData> levels;
  for (int level = 1; level <= 65; ++level) levels.push_back({level});
  road.Init(levels);
  game->Step();
  // Level 1 has nothing before it to be joined to, while the cell of level 40 below does show its
  // line.
  EXPECT_FALSE(road.GetLevelItemView(1)->line->Object().IsActive());
  EXPECT_EQ(road.GetLevelItemView(40), nullptr);

  road.JumpToLevel(40);
  // There is no level 400 among the 65, so this jump must leave the road at level 40.
  road.JumpToLevel(400);
  game->Step();
  EXPECT_EQ(road.GetLevelItemView(1), nullptr);
  LevelItemView* cell = road.GetLevelItemView(40);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->levelText->text, "40");
  EXPECT_TRUE(cell->line->Object().IsActive());

  int refreshes = 0;
  // Attached after the jumps, so refreshes caused by scrolling are not counted.
  road.OnCellRefresh.Add(&road, [&refreshes](LevelItemView&) { ++refreshes; });
  cell->RefreshCellView();
  EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace pinfall
