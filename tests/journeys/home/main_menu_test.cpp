/*
 * Covers the main menu as a player meets it: its three tabs, the way from Play through the booster
 * choice into a level, and the mascot that waves and wears hats. The tests press controls by name,
 * then read the menu's objects or the analytics events. Preferences, profile and remote
 * configuration have to be set before Arrive, which stores the profile and launches the game.
 */
#include "screens/home/main_menu.h"

#include "framework/gui/gui_manager_base.h"
#include "framework/services/analytic_service.h"
#include "game/screens/gui_name.h"
#include "journeys/home/home_test.h"
#include "screens/home/room_mascot.h"
#include "screens/skins/character.h"

namespace pinfall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Returns all tabs whose content is active, so a result with a single element also proves that the
// others are closed.
std::vector<int> OpenTabs() {
  std::vector<int> tabs;
  for (const int tab : {MainMenu::MainPlay, MainMenu::Shop, MainMenu::Skins}) {
    if (MainMenu::instance->contentRoot[tab]->IsActive()) tabs.push_back(tab);
  }
  return tabs;
}

TEST_F(HomeTest, EachTabShowsOnlyItsOwnContent) {
  Arrive();
  Click("Shop");
  EXPECT_THAT(OpenTabs(), ElementsAre(MainMenu::Shop));
  Click("Skins");
  EXPECT_THAT(OpenTabs(), ElementsAre(MainMenu::Skins));
  Click("Home");
  EXPECT_THAT(OpenTabs(), ElementsAre(MainMenu::MainPlay));
  // Home is seen twice, on arrival and on the way back, yet exactly one event is expected for it.
  for (const char* event : {"impression_shop", "impression_skin", "impression_home"})
    EXPECT_EQ(CountEvents(event), 1) << event;
}

TEST_F(HomeTest, TheShopThatWasAskedForOpensOnTheNextVisitOnly) {
  Arrive();
  // The menu is hidden first, so the request is made while it is away and waits for the next time
  // it is enabled.
  Gui::Hide(GUIName::GUI_MainMenuHandler);
  game->Step();
  MainMenu::FocusShopOnEnable(0.5f);
  // The first visit uses the request up, so the second opens on the main tab again.
  for (const int tab : {MainMenu::Shop, MainMenu::MainPlay}) {
    Revisit();
    game->Wait(0.5);
    EXPECT_THAT(OpenTabs(), ElementsAre(tab));
  }
}

TEST_F(HomeTest, BothFacesLeadThroughTheBoosterChoiceIntoTheLevel) {
  // The configuration decides which face the menu has, and Arrive launches the game anew for each.
  for (const char* config : {R"({"enable_building_mode": true})", R"({"enable_building_mode": false})"}) {
    SetRemoteConfig(config);
    Arrive();
    Click("Play");
    AwaitScreen("SelectBoosterPopup");
    game->Wait(1);
    Click("Play");
    AwaitScene(kGameScene);
    EXPECT_FALSE(IsOpen("MainMenu"));
  }
}

TEST_F(HomeTest, ABoosterBoughtBeforeALevelIsReportedThroughTheAnalyticsServiceWithoutAFirstDayCopy) {
  profile.ticket = 20;
  Arrive(15);
  std::vector<std::string> fannedOut;
  // The replacement keeps the hook that was there as `wired` and calls it after noting the name,
  // so events still reach the analytics client.
  AnalyticService::hooks->logToFirebase = [&fannedOut, wired = AnalyticService::hooks->logToFirebase](
                                              const std::string& name, const EventData& data) {
    fannedOut.push_back(name);
    wired(name, data);
  };
  Click("Play");
  AwaitScreen("SelectBoosterPopup");
  game->Wait(1);
  Click("Lightning");
  AwaitScreen("Booster");
  Click("Use");
  Await("the offer to close", [] { return !IsOpen("Booster"); });
  EXPECT_THAT(fannedOut, Contains("ticket_boost_lightning_lv_15_1"));
  // The copy with "_d0" would belong to day 0, so its absence below says something only if today
  // is that day.
  ASSERT_EQ(GameService::UserPlayingDay(), 0);
  EXPECT_THAT(AnalyticsEvents(), Not(Contains("ticket_boost_lightning_lv_15_1_d0")));
}

TEST_F(HomeTest, TheMascotWavesAndWearsTheEquippedHat) {
  Arrive();
  const RoomMascot& mascot = *Scenes::Find<RoomMascot>();
  const auto isWaving = [&mascot] { return mascot.animator->CurrentState() == "Wave"; };
  // Left alone, the mascot waves somewhere between 14 and 16 seconds, and three seconds later it
  // has stopped. A click makes it wave at once.
  EXPECT_FALSE(RunUntil(isWaving, 14));
  EXPECT_TRUE(RunUntil(isWaving, 2));
  game->Wait(3);
  EXPECT_FALSE(isWaving());
  Click("Mascot");
  EXPECT_TRUE(isWaving());

  const auto& character = mascot.Object().Require<Character>();
  // The second hat has to replace the first: one child under the hat's parent, and the bare head
  // hidden for as long as it is worn.
  for (const char* hat : {"cap", "crown"}) {
    Player().SetEquippedHat(hat);
    ASSERT_EQ(character.hatParent->ChildCount(), 1u);
    EXPECT_EQ(character.hatParent->Child(0).name, hat);
    EXPECT_FALSE(character.bareHead->IsActive());
  }
  Player().SetEquippedHat(ShopData::EMPTY);
  EXPECT_EQ(character.hatParent->ChildCount(), 0u);
  EXPECT_TRUE(character.bareHead->IsActive());
}

}  // namespace
}  // namespace pinfall
