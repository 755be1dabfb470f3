#include "game/config/level_config_asset.h"
#include "journeys/home/home_test.h"
#include "screens/home/level_scroll_view.h"
#include "screens/home/main_menu.h"
#include "screens/kit/kit.h"

namespace pinfall {
namespace {

class LevelRoadTest : public HomeTest {
 protected:
  LevelRoadTest() {
    SetRemoteConfig(R"({"enable_building_mode": false})");
    Arrive();
  }

  void ComeHomeAt(int level, int maxLevel = 65) {
    GameService::Instance().levelConfigAsset->levelConfigItems.resize(2 * static_cast<std::size_t>(maxLevel));
    GameService::SetCurrentLevelIndex((level - 1) * 2);
    Revisit();
  }

  // Each level, with a "v" when it is passed, an "@" for the mascot and a "+" for a gift.
  static std::string Road() {
    const SceneObject& mascot = *MainMenu::instance->mascot;
    std::string road;
    for (const LevelItemView& cell : Alive(MainMenu::instance->levelItems)) {
      road += (road.empty() ? "" : " ") + cell.levelText->text;
      if (cell.fillImage->Object().IsActive()) road += "v";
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
  EXPECT_FALSE(road.GetLevelItemView(1)->line->Object().IsActive());
  EXPECT_EQ(road.GetLevelItemView(40), nullptr);

  road.JumpToLevel(40);
  road.JumpToLevel(400);
  game->Step();
  EXPECT_EQ(road.GetLevelItemView(1), nullptr);
  LevelItemView* cell = road.GetLevelItemView(40);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->levelText->text, "40");
  EXPECT_TRUE(cell->line->Object().IsActive());

  int refreshes = 0;
  road.OnCellRefresh.Add(&road, [&refreshes](LevelItemView&) { ++refreshes; });
  cell->RefreshCellView();
  EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace pinfall
