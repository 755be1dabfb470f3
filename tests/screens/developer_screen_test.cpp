/*
 * Drives the developer screen through its controls: the code gate, the preference switches, the
 * cheats and the button that clears the data. A test opens the screen, types the code to reveal
 * the content, and then clicks. Restart is used to tell what was really stored from what was only
 * held in memory, so it comes after the changes and before the last checks.
 */
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/preferences.h"
#include "game/data/user_data_service.h"
#include "game/dev/dev_tool.h"
#include "screen_test.h"
#include "screens/dev/game_config.h"

namespace pinfall {
namespace {

constexpr char kCode[] = "482913";
constexpr int kLongestInput = 8;

class DeveloperScreenTest : public ScreenTest {
 protected:
  DeveloperScreenTest() { *GameConfig::developerCode = kCode; }

  GameConfig& Screen() { return *manager.GetGUI<GameConfig>(GUIName::GUI_GameConfigHandler); }
  void Type(std::string_view input, std::string_view text) {
    Click(input);
    // Eight backspaces empty a field of up to eight characters, the length of the code with a
    // space on both sides. The ten-digit number is typed last in its test, so it never has to be
    // cleared this way.
    for (int i = 0; i < kLongestInput; ++i) {
      Input::FeedKey(KeyCode::Backspace);
      Step();
    }
    Input::FeedText(std::string(text));
    Step();
  }
  bool OpensWith(std::string_view code) {
    Open(GUIName::GUI_GameConfigHandler);
    Type("Code", code);
    Click("Enter");
    const bool opened = Screen().contentGroup->IsActiveInHierarchy();
    Click("Close");
    Settle();
    return opened;
  }
  void OpenContent() {
    Open(GUIName::GUI_GameConfigHandler);
    Type("Code", kCode);
    Click("Enter");
  }
};

TEST_F(DeveloperScreenTest, OnlyTheBuildsCodeOpensTheContentAndItIsNeverLogged) {
  // Spaces around the typed code are ignored, but a code that is one digit short is refused.
  const struct {
    std::string_view code;
    std::string_view typed;
    bool opens;
  } cases[] = {
      {kCode, kCode, true}, {kCode, " 482913 ", true}, {kCode, "48291", false},
      {kCode, "", false},   {"", "", false},           {"", "482913", false},
  };
  for (const auto& [code, typed, opens] : cases) {
    *GameConfig::developerCode = std::string(code);
    EXPECT_EQ(OpensWith(typed), opens) << "code '" << code << "', typed '" << typed << "'";
  }
  // Looked up after all the attempts, so neither a right nor a wrong entry may have put the code
  // in the log.
  EXPECT_FALSE(WasLogged(kCode));

  *GameConfig::developerCode = kCode;
  OpenContent();
  Click("Close");
  Settle();
  Open(GUIName::GUI_GameConfigHandler);
  EXPECT_FALSE(Screen().contentGroup->IsActiveInHierarchy()) << "the gate closes at every showing";
  EXPECT_EQ(Screen().codeInput->Value(), "");
}

TEST_F(DeveloperScreenTest, EachSwitchShowsAndStoresItsPreference) {
  const struct {
    const char* control;
    bool (*isOn)();
  } switches[] = {
      {"Log", DevTool::ShowReporterOnStart}, {"HideGameplayUI", DevTool::HideGameplayUI},
      {"DisableAds", DevTool::DisableAds},   {"GameplayDevTool", DevTool::ShowGameplayDevTool},
      {"DebugMode", DevTool::DebugMode},     {"DebugLevelUrl", DevTool::UseDebugLevelUrl},
  };
  // Set before the screen opens, so that one switch starts on and the loop turns it off while
  // turning the log switch on. This covers both directions.
  DevTool::SetDebugMode(true);
  OpenContent();
  EXPECT_TRUE(Screen().debugModeToggle->IsOn());
  EXPECT_FALSE(Screen().logToggle->IsOn());
  for (const auto& [control, isOn] : switches) {
    const bool was = isOn();
    Click(control);
    EXPECT_NE(isOn(), was) << control;
  }
  Restart();
  EXPECT_TRUE(DevTool::ShowReporterOnStart()) << "on disk at once";
  EXPECT_FALSE(DevTool::DebugMode());
}

TEST_F(DeveloperScreenTest, TheCheatsTakeWholeNumbersOnly) {
  UserDataService& player = UserDataService::Instance();
  OpenContent();
  for (const char* typed : {"12", " 3 ", "4.5", "x", ""}) {
    Type("Puzzle", typed);
    Click("PuzzleButton");
  }
  // 12 + 3 = 15; "4.5", "x" and the blank entry add nothing.
  EXPECT_EQ(player.Puzzle(), 15);
  Type("Puzzle", "2147483647");
  Click("PuzzleButton");
  EXPECT_EQ(player.Puzzle(), INT_MAX) << "a sum that would wrap stops at the largest count";
  Click("Tickets");
  EXPECT_EQ(player.Ticket(), UserData().ticket + 1000);
  Restart();
  EXPECT_EQ(UserDataService::Instance().Puzzle(), INT_MAX) << "saved at once";
}

TEST_F(DeveloperScreenTest, ClearingTheDataQuitsWithoutWritingAnyOfItBack) {
  UserDataService& player = UserDataService::Instance();
  // Makes sure there is player data to clear.
  player.AddTicket(7);
  DevTool::SetDebugMode(true);
  OpenContent();
  Click("ClearCache");
  EXPECT_TRUE(Application::IsQuitRequested());
  // A change made between the clearing and the exit must not save the player again, or the deleted
  // data would return at the next start.
  player.AddTicket(1);
  Restart();
  EXPECT_FALSE(Preferences::HasKey(UserDataService::USER_DATA_PREF));
  EXPECT_FALSE(DevTool::DebugMode());
}

}  // namespace
}  // namespace pinfall
