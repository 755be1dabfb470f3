#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/config/level_config_asset.h"
#include "game/dev/gameplay_dev_tool.h"
#include "playing/level_test.h"
#include "puzzle/board/board_hole.h"
#include "puzzle/board/bolt.h"
#include "puzzle/session/game_manager.h"
#include "screens/dev/gameplay_dev_tool_panel.h"

namespace pinfall {
namespace {

constexpr int kLongestSize = 6;

class GameplayPanelTest : public LevelTest {
 protected:
  GameplayPanelTest() {
    ServeStages();
    StorePreference("gm_show_gameplay_devtool", 1);
  }

  void OpenPanel() {
    Click("DevTool");
    game->Wait(0.2);
  }
  // In place of what the input held.
  void Enter(std::string_view input, const std::string& text, std::string_view button) {
    Click(input);
    game->Step(2);
    for (int typed = 0; typed < kLongestSize; ++typed) game->Press(KeyCode::Backspace);
    game->Type(text);
    Click(button);
  }
  static std::string ShownStage() { return Scenes::Find<GameplayDevToolPanel>()->levelInput->Value(); }
};

TEST_F(GameplayPanelTest, ItJumpsBetweenStagesWrappingAtTheEnds) {
  StartAtStage(6);
  OpenPanel();
  EXPECT_EQ(ShownStage(), "6");
  EXPECT_TRUE(Shows("ABTest: default"));
  Click("SetStage");
  AwaitStage(5);

  OpenPanel();
  Click("NextStage");
  AwaitStage(6);
  OpenPanel();
  Enter("Stage", "1", "SetStage");
  AwaitStage(0);
  OpenPanel();
  Click("PreviousStage");
  AwaitStage(GameManager::levelConfigAsset().LevelCount() - 1);
}

TEST_F(GameplayPanelTest, ItStoresTouchSizesThatTheNextStageUses) {
  StartAtStage(2);
  OpenPanel();
  Click("DebugTouch");
  EXPECT_TRUE(GameplayDevTool::DebugTouch());
  Enter("HoleSize", "1.5", "HoleSizeSet");
  Enter("BoltSize", "big", "BoltSizeSet");
  Enter("TouchSize", "0", "TouchSizeSet");
  EXPECT_EQ(GameplayDevTool::TouchSize(), std::nullopt) << "0 removes the override";

  Click("NextStage");
  AwaitStage(3);
  EXPECT_EQ(Scenes::Find<BoardHole>()->touchCollider->Radius(), 1.5f);
  EXPECT_EQ(Scenes::Find<Bolt>()->touchCollider->Radius(), GameplayDevTool::kDefaultBoltTouchColliderSize);
  OpenPanel();
  EXPECT_EQ(Scenes::Find<GameplayDevToolPanel>()->touchSizeInput->Value(), "0") << "what is stored is shown";
  EXPECT_EQ(Scenes::Find<GameplayDevToolPanel>()->boltSizeInput->Value(), "0.7") << "else the default";
}

TEST_F(GameplayPanelTest, ItShowsTheAbConfigurationThatTheSdkHoldsOutsideATest) {
  settings.Set("abTestingUrl", server.Url());
  server.Serve("/kapigateway/abtestingservice/sdk-request/get-config",
               {R"({"configs": {"levelConfig": "b"}})"});
  StartAtStage(2);
  OpenPanel();
  EXPECT_TRUE(Shows(R"(ABTest: {"levelConfig":"b","dailyBonusConfig":"","enable_building_mode":true})"));
}

}  // namespace
}  // namespace pinfall
