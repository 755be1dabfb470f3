/*
 * Puts the loading, message, offline and settings screens on a bare engine and checks what a
 * player can see and click. Apart from the first test, which drives a Loading view directly,
 * screens are opened through Gui, and the clock runs on until their transitions are over. What a
 * click changed is then read from the GUI manager, the player data or the preferences.
 */
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/preferences.h"
#include "game/data/user_data_service.h"
#include "screen_test.h"
#include "screens/screen_templates.h"
#include "screens/system/loading.h"

namespace pinfall {
namespace {

using testing::HasSubstr;
using SystemScreensTest = ScreenTest;

// The percentage is cut, not rounded up: 0.605 reads as 60%. The fall to -0.2 must leave that text
// standing.
TEST_F(SystemScreensTest, TheSplashBarFollowsStartUpAndNeverMovesBack) {
  Loading& loading = Instantiate(LoadingTemplate()).Require<Loading>();
  float progress = 0.605f;
  EXPECT_TRUE(loading.Show({LoadingData{[&] { return progress; }}}));
  RunFor(2);
  progress = -0.2f;
  RunFor(2);
  EXPECT_TRUE(Shows("Loading 60%"));
  progress = 1;
  RunFor(2);
  EXPECT_TRUE(Shows("Loading 100%")) << "the bar arrives before the screen goes";

  loading.Hide({});
  EXPECT_TRUE(Shows("Loading 100%"));
}

// The second round would catch progress left from the first, whose bar ended at 1.
TEST_F(SystemScreensTest, TheLoadingScreenStartsFromNothingEachTime) {
  for (int round = 0; round < 2; ++round) {
    Gui::Show(GUIName::GUI_LoadingHandler);
    const Loading& view = *manager.GetGUI<Loading>(GUIName::GUI_LoadingHandler);
    // Read from the view itself, because Shows finds only visible texts and this one has yet to
    // pop in.
    EXPECT_EQ(view.percentText->text, "Loading 0%");
    EXPECT_FALSE(Shows("Loading 0%")) << "what stands on the backdrop pops in";
    RunFor(0.2f);
    EXPECT_TRUE(Shows(view.percentText->text));
    Settle();
    const Image& bar = *view.fillProgression;
    EXPECT_GT(bar.fillAmount, 0.9f);
    Gui::Hide(GUIName::GUI_LoadingHandler);
    EXPECT_EQ(bar.fillAmount, 1);
  }
}

// Open already spends 0.5 of the 2 seconds, so the checks fall at 1.9 and 2.1 seconds.
TEST_F(SystemScreensTest, TheOverlayGivesUpAfterItsTimeOut) {
  Open(GUIName::GUI_LoadingOverlayHandler, {LoadingOverlayData{2}});
  RunFor(1.4f);
  EXPECT_TRUE(Gui::IsShowed(GUIName::GUI_LoadingOverlayHandler));
  RunFor(0.2f);
  EXPECT_FALSE(Gui::IsShowed(GUIName::GUI_LoadingOverlayHandler));
}

// The callback closes every screen, the message's own included, so a popup that still counted as
// open would call back twice. The second message's callback must never run.
TEST_F(SystemScreensTest, AMessageCallsBackOnceHoweverItIsClosed) {
  constexpr int kId = GUIName::GUI_MessagePopupHandler;
  const Action ways[] = {[this] { Click("Close"); }, [] { Gui::Hide(kId); }};
  for (const Action& close : ways) {
    int closed = 0;
    Open(kId, {MessagePopupData{"FIRST", "text", [&] { ++closed, Gui::CloseAll(); }}});
    Open(kId, {MessagePopupData{"SECOND", "text", [] { ADD_FAILURE(); }}});
    Input::FeedKey(KeyCode::Escape);
    Settle();
    EXPECT_TRUE(Shows("FIRST"));
    close();
    Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shows("FIRST"));
  }
}

TEST_F(SystemScreensTest, TheOfflineNoticeStaysOnlyWhileAConnectionIsRequiredAndMissing) {
  constexpr int kId = GUIName::GUI_NoInternetConnectionPopupHandler;
  // The case that leaves the notice open comes last, so each Open starts with it closed.
  for (const auto [require, online] : {std::pair{false, false}, {true, true}, {true, false}}) {
    Application::SetOnline(online);
    Open(kId, {NoInternetConnectionPopupData{"Title", "Message", require}});
    Click("Close");
    Settle();
    EXPECT_EQ(Gui::IsShowed(kId), require && !online);
  }
}

// Sound is switched off first, so one click on each switch turns sound on and the others off.
TEST_F(SystemScreensTest, SettingsShowTheProfileAndSaveWhatIsSwitched) {
  UserDataService& player = UserDataService::Instance();
  player.SetEnableSound(false);
  Open(GUIName::GUI_SettingsHandler);
  for (const char* name : {"Sound", "Music", "Haptic"}) Click(name);

  EXPECT_TRUE(player.EnableSound());
  EXPECT_FALSE(player.EnableHaptic());
  EXPECT_THAT(Preferences::GetString("USER_DATA_PREF"), HasSubstr(R"("EnableMusic":false)"));
}

TEST_F(SystemScreensTest, FiveTapsInOneShowingOpenTheDeveloperScreen) {
  // A view that lies below the settings, so that they can still be closed.
  manager.listHandler[GUIName::GUI_GameConfigHandler]->guiTemplateObj = LoadingTemplate();
  const auto tapAndLook = [this](int taps) {
    Open(GUIName::GUI_SettingsHandler);
    while (taps-- > 0) Click("ShowConfig");
    Click("Close");
    Settle();
    return Gui::IsShowed(GUIName::GUI_GameConfigHandler);
  };
  // Four taps and then one make five in all, but the count starts again with each showing.
  EXPECT_FALSE(tapAndLook(4));
  EXPECT_FALSE(tapAndLook(1));
  EXPECT_TRUE(tapAndLook(5));
}

}  // namespace
}  // namespace pinfall
