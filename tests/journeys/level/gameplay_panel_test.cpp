/*
 * Works the developer panel that opens over a running stage: jumping between stages, storing touch
 * sizes and showing the A/B configuration. The sizes go from an input through a range check into
 * the preferences, and a stage reads them from there when it is built, so a change shows on the
 * next stage and not on the current one. The tests therefore look at three places: the stored
 * preference, the colliders of a new stage, and the panel's own inputs and range labels.
 */
#include <map>
#include <optional>

#include "engine/core/culture.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/config/level_config_asset.h"
#include "game/dev/gameplay_dev_tool.h"
#include "playing/level_test.h"
#include "puzzle/board/board_hole.h"
#include "puzzle/board/bolt.h"
#include "puzzle/session/game_manager.h"
#include "screens/dev/gameplay_dev_tool_panel.h"

namespace pinfall {
namespace {

// The longest texts typed below, "1000.5" and "0.0005", have six characters. A longer case needs a
// higher number here, or Enter would leave old characters in front of the new text.
constexpr int kLongestSize = 6;

class GameplayPanelTest : public LevelTest {
 protected:
  GameplayPanelTest() {
    ServeStages();
    // Stored before a stage starts, so that the DevTool button is there for OpenPanel.
    StorePreference("gm_show_gameplay_devtool", 1);
  }

  void OpenPanel() {
    Click("DevTool");
    game->Wait(0.2);
  }
  // In place of what the input held.
  void Enter(std::string_view input, const std::string& text, std::string_view button) {
    // The click gives the input the focus, and the two steps let that take effect before keys
    // arrive. Erasing a fixed number of characters spares the test from knowing what was there.
    Click(input);
    game->Step(2);
    for (int typed = 0; typed < kLongestSize; ++typed) game->Press(KeyCode::Backspace);
    game->Type(text);
    Click(button);
  }
  static std::string ShownStage() { return Scenes::Find<GameplayDevToolPanel>()->levelInput->Value(); }
  // Whether the range under that size's name is shown as refused.
  static bool IsRefused(std::string_view input) {
    // The label is found by name, "HoleSize" giving "HoleSizeRange". A label that is not in the
    // scene counts as not refused.
    const auto* range = Scenes::FindObject(std::string(input) + "Range");
    return range && range->Get<VisualStateSwitcher>()->StateName() == "Refused";
  }
  // Nothing stored gives nullopt, which differs from a stored 0. The value is narrowed to float
  // because it is compared with a parsed float: 0.001 as a double would not be equal.
  std::optional<float> StoredSize(std::string_view key) const {
    const Json stored = StoredPreference(key);
    return stored.IsNull() ? std::nullopt : std::optional(static_cast<float>(stored.AsDouble()));
  }
};

TEST_F(GameplayPanelTest, ItJumpsBetweenStagesWrappingAtTheEnds) {
  StartAtStage(6);
  OpenPanel();
  EXPECT_EQ(ShownStage(), "6");
  EXPECT_TRUE(Shows("ABTest: default"));
  // The field starts with the current index, 6, but SetStage counts stages from one, so "6" leads
  // to index 5 and "1", further down, to index 0.
  Click("SetStage");
  AwaitStage(5);

  OpenPanel();
  Click("NextStage");
  AwaitStage(6);
  OpenPanel();
  Enter("Stage", "1", "SetStage");
  AwaitStage(0);
  OpenPanel();
  // From index 0 the step back goes round to the last stage of the table.
  Click("PreviousStage");
  AwaitStage(GameManager::levelConfigAsset().LevelCount() - 1);
}

TEST_F(GameplayPanelTest, ItStoresTouchSizesThatTheNextStageUses) {
  StartAtStage(2);
  OpenPanel();
  Click("DebugTouch");
  EXPECT_TRUE(GameplayDevTool::DebugTouch());
  Enter("HoleSize", "1.5", "HoleSizeSet");
  // This is not a number, so nothing is stored and the bolt keeps its default size on the next
  // stage.
  Enter("BoltSize", "big", "BoltSizeSet");
  Enter("TouchSize", "0", "TouchSizeSet");
  EXPECT_EQ(GameplayDevTool::TouchSize(), std::nullopt) << "0 removes the override";

  // The sizes are read as a stage is built, so a new one is needed to see them on the colliders.
  Click("NextStage");
  AwaitStage(3);
  EXPECT_EQ(Scenes::Find<BoardHole>()->touchCollider->Radius(), 1.5f);
  EXPECT_EQ(Scenes::Find<Bolt>()->touchCollider->Radius(), GameplayDevTool::kDefaultBoltTouchColliderSize);
  OpenPanel();
  EXPECT_EQ(Scenes::Find<GameplayDevToolPanel>()->touchSizeInput->Value(), "0") << "what is stored is shown";
  EXPECT_EQ(Scenes::Find<GameplayDevToolPanel>()->boltSizeInput->Value(), "0.7") << "else the default";
}

TEST_F(GameplayPanelTest, ItStoresOnlyTheSizesThatTheEngineTakes) {
  // Hole and bolt share one range, 0.001 to 1000 or exactly 0, and touch goes from 0 to 1000000.
  // The cases lie on the limits and beyond them: 1000 is taken and 1000.5 is not.
  const struct {
    std::string_view input;
    std::string text;
    bool isStored;
  } cases[] = {
      {"HoleSize", "1.5", true},   {"HoleSize", "1000", true},    {"HoleSize", "1000.5", false},
      {"BoltSize", "0", true},     {"BoltSize", "0.0005", false}, {"BoltSize", "2000", false},
      {"BoltSize", "-1", false},   {"BoltSize", "0.001", true},   {"TouchSize", "1e6", true},
      {"TouchSize", "1e7", false}, {"TouchSize", "-0.1", false},  {"TouchSize", "big", false},
      {"TouchSize", "0.25", true},
  };
  const std::map<std::string_view, std::string_view> keys = {
      {"HoleSize", GameplayDevTool::kHoleTouchColliderSizeKey},
      {"BoltSize", GameplayDevTool::kBoltTouchColliderSizeKey},
      {"TouchSize", GameplayDevTool::kTouchSizeKey}};
  StartAtStage(2);
  OpenPanel();
  EXPECT_TRUE(Shows("0.001 TO 1000, OR 0") && Shows("0 TO 1000000"));
  for (const auto& [input, text, isStored] : cases) {
    SCOPED_TRACE(std::string(input) + " " + text);
    // A refused entry must leave the earlier value alone. After "0" is stored for the bolt,
    // "0.0005" still finds 0 there.
    const std::optional<float> before = StoredSize(keys.at(input));
    Enter(input, text, std::string(input) + "Set");
    const std::optional<float> after = StoredSize(keys.at(input));
    if (isStored) {
      EXPECT_EQ(after, Culture::Invariant().ParseFloat(text));
    } else {
      EXPECT_EQ(after, before);
    }
    // The mark follows the latest entry: "big" sets it for the touch size, and "0.25" right after
    // clears it.
    EXPECT_EQ(IsRefused(input), !isStored);
  }
}

TEST_F(GameplayPanelTest, AStageIgnoresStoredSizesThatTheEngineCantTake) {
  // Written straight into the preferences, past the panel's check. Each value is outside its
  // range: 0.0001 is below 0.001, 2000 is above 1000 and 1e7 is above 1e6.
  StorePreference(GameplayDevTool::kHoleTouchColliderSizeKey, 0.0001);
  StorePreference(GameplayDevTool::kBoltTouchColliderSizeKey, 2000);
  StorePreference(GameplayDevTool::kTouchSizeKey, 1e7);
  StartAtStage(2);
  EXPECT_EQ(Scenes::Find<BoardHole>()->touchCollider->Radius(), BoardHole::DEFAULT_TOUCH_COLLIDER_SIZE);
  EXPECT_EQ(Scenes::Find<Bolt>()->touchCollider->Radius(), Bolt::DEFAULT_TOUCH_COLLIDER_SIZE);
  OpenPanel();
  for (const char* input : {"HoleSize", "BoltSize", "TouchSize"}) EXPECT_TRUE(IsRefused(input)) << input;
  // Clicking the button again puts the panel away, so that the board can be played.
  Click("DevTool");
  WinStage();
}

TEST_F(GameplayPanelTest, ItShowsTheAbConfigurationThatTheSdkHoldsOutsideATest) {
  // The address has to be set before the start. The first test, which sets none, sees "default" in
  // the same place.
  settings.Set("abTestingUrl", server.Url());
  server.Serve("/kapigateway/abtestingservice/sdk-request/get-config",
               {R"({"configs": {"levelConfig": "b"}})"});
  StartAtStage(2);
  OpenPanel();
  // The answer holds only levelConfig; the panel lists the other settings as well, with the values
  // they have without an answer.
  EXPECT_TRUE(Shows(R"(ABTest: {"levelConfig":"b","dailyBonusConfig":"","enable_building_mode":true})"));
}

}  // namespace
}  // namespace pinfall
