/*
 * Drives the hidden developer screen from the settings: it is opened by repeated taps, unlocked
 * with a code, and used to flip switches, grant items, clear the data and fetch level tables.
 * Server addresses and the code are put into the settings before the game starts. Some effects are
 * checked at once and others only after Restart, which launches the game again on the stored
 * preferences, so the place of each check in a test matters.
 */
#include "engine/core/application.h"
#include "framework/services/ads_service.h"
#include "game/config/level_config_asset.h"
#include "game/dev/dev_tool.h"
#include "game/progression/weekly_progression_service.h"
#include "journeys/home/home_test.h"
#include "screens/dev/game_config.h"
#include "screens/rooms/room_view.h"
#include "support/test_server.h"

namespace pinfall {
namespace {

// The same value goes into the settings and is typed on the screen, so the two agree.
constexpr char kCode[] = "482913";
constexpr int kTapsToOpen = 5;
// Enter sends this many Backspaces, so an input that holds a longer text would keep its beginning.
constexpr int kLongestNumber = 4;

class DeveloperTest : public HomeTest {
 protected:
  // Set in the constructor, so it is in place before a test launches the game with Arrive.
  DeveloperTest() { settings.Set("developerCode", kCode); }

  // Five taps bring up the screen, but its actions stay out of reach until the code has been
  // entered.
  void OpenDeveloperScreen() {
    Click("Settings");
    for (int tap = 0; tap < kTapsToOpen; ++tap) Click("ShowConfig");
    AwaitScreen("GameConfig");
    Click("Code");
    game->Type(kCode);
    Click("Enter");
  }
  // In place of what the input held.
  void Enter(std::string_view input, const std::string& text, std::string_view button) {
    Click(input);
    game->Step(2);
    for (int typed = 0; typed < kLongestNumber; ++typed) game->Press(KeyCode::Backspace);
    game->Type(text);
    Click(button);
  }
  // The first Play belongs to the main menu and the second to the booster popup, which gets a
  // second to settle before it is pressed.
  void PlayLevel() {
    Click("Play");
    AwaitScreen("SelectBoosterPopup");
    game->Wait(1);
    Click("Play");
    AwaitScene(kGameScene);
    game->Wait(1);
  }
};

TEST_F(DeveloperTest, TheSwitchesTakeEffectAtTheNextStartAndLevel) {
  Arrive();
  PlayLevel();
  // Arrive stores level 6 as index (6 - 1) * 2 = 10. This look at the untouched level gives the
  // later checks something to differ from.
  EXPECT_TRUE(Shows("LV 6"));
  EXPECT_FALSE(CanClick("DevTool"));
  Revisit();
  OpenDeveloperScreen();
  Click("Log");
  EXPECT_TRUE(CanClick("Clear")) << "the log viewer opens at once";
  game->Click("Close");
  // Unlike the log viewer, these three are checked after the restart and not here.
  for (const char* name : {"HideGameplayUI", "DisableAds", "GameplayDevTool"}) Click(name);
  Restart();
  EXPECT_TRUE(CanClick("Clear")) << "the log viewer opens at the start";
  game->Click("Close");
  // The hook may still be empty right after the start, so it is tested before it is called, and
  // given five seconds to say yes.
  EXPECT_TRUE(RunUntil([] { return *AdsService::IsDisableAds && (*AdsService::IsDisableAds)(); }, 5))
      << "the ads refuse";

  PlayLevel();
  EXPECT_TRUE(CanClick("DevTool"));
  EXPECT_FALSE(Shows("LV 6")) << "the level's interface is invisible";
  EXPECT_TRUE(CanClick("Undo")) << "and still answers";
}

TEST_F(DeveloperTest, TheActionsChangeTheGameAndClearingTheDataStartsAfresh) {
  // The weekly event runs from this level on, and introduces itself first.
  Arrive(WeeklyProgressionService::kFirstActiveLevel + 1);
  AwaitScreen("WeeklyEventInfoPopup");
  Click("Close");
  // Read before the actions, because the grants are checked as differences: 1000 tickets for one
  // press, and the typed 25 for the pieces.
  const int tickets = Player().Ticket();
  const int pieces = Player().Puzzle();
  OpenDeveloperScreen();
  Click("Tickets");
  Enter("Puzzle", "25", "PuzzleButton");
  EXPECT_EQ(Player().Ticket(), tickets + 1000);
  EXPECT_EQ(Player().Puzzle(), pieces + 25);
  WeeklyProgressionService& weekly = WeeklyProgressionService::Instance();
  const int points = weekly.GetProgressionSavedData()->total;
  Enter("Screw", "3", "ScrewButton");
  EXPECT_EQ(weekly.GetProgressionSavedData()->total, points + 3);

  // A handle turns false once its object is destroyed, which tells a room that was replaced from
  // one that was left alone.
  const Handle<RoomView> shown = Scenes::Find<RoomView>();
  ASSERT_TRUE(shown);
  Enter("Room", "99", "RoomButton");
  game->Wait(1);
  EXPECT_TRUE(shown) << "a room that is not there changes nothing";
  Enter("Room", "\b\b3", "RoomButton");
  game->Wait(1);
  EXPECT_FALSE(shown) << "one that is there replaces the rooms on show";

  Click("Mediation");
  EXPECT_TRUE(RunUntil([] { return Shows("Mediation test suite"); }, 2));
  game->Click("Close");
  game->Wait(0.5);

  Click("ClearCache");
  EXPECT_TRUE(Application::IsQuitRequested());
  // Launch is used in place of Restart because a new user lands in the game scene, and Restart
  // would wait for the home screen.
  Launch();
  AwaitScene(kGameScene);
  EXPECT_TRUE(Player().IsNewUser()) << "the old profile was not written back on the way out";
  EXPECT_FALSE(DevTool::DisableAds());
}

TEST_F(DeveloperTest, UpdatingTheLevelsFetchesTheDesignersTableWithTheMarkUpMeanwhile) {
  TestServer server;
  // A header and two rows, which must come out as two level items.
  server.Serve("/sheet.tsv", {"id\thardLevelOffer\tlevelUrl\nfirst\tfalse\t\nsecond\ttrue\t"});
  settings.Set("levelSheetUrl", server.Url("/sheet.tsv"));
  Arrive();
  OpenDeveloperScreen();
  const GameConfig& screen = *Scenes::Find<GameConfig>();
  Click("UpdateLevels");
  // The mark is on right after the click, before an answer can be handled, and goes off when the
  // fetch has ended.
  EXPECT_TRUE(screen.loading->IsActive());
  EXPECT_TRUE(RunUntil([&screen] { return !screen.loading->IsActive(); }, 5));
  EXPECT_EQ(LevelConfigAsset::Load()->levelConfigItems.size(), 2u);
}

TEST_F(DeveloperTest, TheDebugTablesSwitchFetchesTheLevelsFromTheDebugAddressFromTheNextStart) {
  TestServer server;
  // Both addresses serve the same table, so only the server's request log can tell which one was
  // used.
  const std::string table = "id\thardLevelOffer\tlevelUrl\nfirst\tfalse\t";
  server.Serve("/levels.tsv", {table});
  server.Serve("/debug_levels.tsv", {table});
  settings.Set("levelTableUrl", server.Url("/levels.tsv"));
  settings.Set("levelTableDebugUrl", server.Url("/debug_levels.tsv"));
  Arrive();
  // A start with the switch off leaves the debug address alone; after the switch and a restart it
  // is asked exactly once.
  EXPECT_TRUE(server.Requests("/debug_levels.tsv").empty());
  OpenDeveloperScreen();
  Click("DebugLevelUrl");
  Restart();
  EXPECT_EQ(server.Requests("/debug_levels.tsv").size(), 1u);
}

TEST_F(DeveloperTest, WithoutACodeInTheBuildTheScreenStaysShut) {
  // Replaces the code from the constructor, and has to come before the game starts.
  settings.Set("developerCode", "");
  Arrive();
  Click("Settings");
  for (int tap = 0; tap < kTapsToOpen; ++tap) Click("ShowConfig");
  AwaitScreen("GameConfig");
  Click("Enter");
  Click("Code");
  game->Type("000000");
  Click("Enter");
  // The ticket button is one of the actions behind the code, so it stands for the whole locked
  // part.
  EXPECT_FALSE(CanClick("Tickets"));
}

}  // namespace
}  // namespace pinfall
