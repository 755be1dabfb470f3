/*
 * Launches the game with various networks, servers and stored preferences, and checks how soon the
 * first scene after Boot comes and which configuration and tables are then in force. Server
 * addresses and preferences are set before the launch. A test that has to change the running game
 * calls Launch, makes the change and only then lets the start go on; the others use
 * LaunchAndStartUp. Several tests launch more than once, to see what the cache brings back.
 */
#include <gmock/gmock.h>

#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "game/config/level_config_asset.h"
#include "game/config/room_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/progression/weekly_progression_config.h"
#include "game/services/firebase_manager.h"
#include "game/services/game_service.h"
#include "platform/local/local_analytics.h"
#include "platform/platform.h"
#include "playing/game_test.h"
#include "support/engine_test.h"
#include "support/test_server.h"

namespace pinfall {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Four levels, one room and two weekly rows below the headings, which TableSizes reports as 4, 1,
// 2 once these tables are in force.
constexpr char kLevels[] =
    "id\tisTextLevel\ttimer\thardLevelOffer\tlevelUrl\n"
    "a\ttrue\t60\tfalse\t\nb\ttrue\t60\ttrue\t\nc\ttrue\t60\tfalse\t\nd\ttrue\t60\ttrue\t";
constexpr char kRooms[] = "roomId\tmodelName\tpiecesRequired\nliving_room\tsofa\t3";
constexpr char kWeekly[] = "level\trequire\treward\tquantity\n1\t5\tticket\t1\n2\t9\tUNDO\t1";

class StartUp : public GameTest {
 protected:
  // Answers with the seconds from the launch to the first scene.
  double RunStartUp() {
    // The limit lies well above the longest start expected here, the 86 seconds against silent
    // servers.
    Await("the first scene", [] { return Scenes::Active().Name() != "Boot"; }, 120);
    return Time::RealNow();
  }
  double LaunchAndStartUp() {
    Launch();
    return RunStartUp();
  }

  void UseServer(const TestServer& server) {
    settings.Set("remoteConfigUrl", server.Url("/config"));
    settings.Set("levelTableUrl", server.Url("/levels.tsv"));
    settings.Set("roomTableUrl", server.Url("/rooms.tsv"));
    settings.Set("weeklyTableUrl", server.Url("/weekly.tsv"));
  }
  static void ServeEverywhere(TestServer& server, const TestServer::Reply& reply) {
    for (const char* path : {"/config", "/levels.tsv", "/rooms.tsv", "/weekly.tsv"})
      server.Serve(path, reply);
  }

  static int AdsInterval() { return GameService::RemoteConfig()->adsInterval; }
  // Of the level, room and weekly tables in force.
  static std::vector<int> TableSizes() {
    return {LevelConfigAsset::Load()->LevelCount(),
            static_cast<int>(RoomConfigAsset::Load()->roomConfigs.size()),
            WeeklyProgressionConfig::Load()->Count()};
  }
};

TEST_F(StartUp, TakesANewPlayerWithoutNetworkToTheFirstLevelWithinFourSeconds) {
  Launch();
  // The network is switched off through the launched game, so this has to stand between Launch and
  // RunStartUp.
  game->SetOnline(false);
  EXPECT_LT(RunStartUp(), 4);
  EXPECT_EQ(Scenes::Active().Name(), kGameScene);
  EXPECT_THAT(AnalyticsEvents(), ::testing::IsSupersetOf({"loading_start", "loading_finish"}));
  EXPECT_GT(Preferences::GetInt("FN_UserDrop_Priority"), 0);
  EXPECT_FALSE(Log::IsEnabled());
}

TEST_F(StartUp, TakesAReturningPlayerHomeWithTheUnclaimedTicketsSaved) {
  StorePreference("USER_DATA_PREF", R"({"isNewUser": false, "ticket": 3, "unClaimedTicket": 12})");
  EXPECT_LT(LaunchAndStartUp(), 4);
  EXPECT_EQ(Scenes::Active().Name(), kHomeScene);
  // Read from the file and not from the live profile, to show that the 3 + 12 = 15 tickets were
  // saved. The profile is JSON text inside a JSON string, hence the second parse.
  const Json stored = Json::Parse(*Files::Read(options.dataFolder / "preferences.json"));
  const Json profile = Json::Parse(stored["USER_DATA_PREF"].AsString());
  EXPECT_EQ(profile["ticket"], Json(15));
  EXPECT_EQ(profile["unClaimedTicket"], Json(0));
  EXPECT_FALSE(Preferences::HasKey("FN_UserDrop_CanLog"));
}

TEST_F(StartUp, AppliesRemoteValuesAndTablesAndKeepsThemWhenTheServersAreGone) {
  const auto expectRemoteContent = [] {
    EXPECT_EQ(AdsInterval(), 2);
    EXPECT_FALSE(GameService::IsEnableBuildingMode());
    EXPECT_THAT(TableSizes(), ElementsAre(4, 1, 2));
  };
  {
    // Lives only to the end of this block. The second launch then finds nobody at the same
    // addresses, so the same content has to come from the cache.
    TestServer server;
    UseServer(server);
    // Each value is itself JSON text in a string. Dump therefore adds quotes of its own to the
    // address, while "2" and "false" need none.
    const Json values = Json::Object{{"adsInterval", "2"},
                                     {"enable_building_mode", "false"},
                                     {"levelConfigUrl", Json(server.Url("/spring.tsv")).Dump()}};
    server.Serve("/config", {values.Dump()});
    server.Serve("/spring.tsv", {kLevels});
    server.Serve("/rooms.tsv", {kRooms});
    server.Serve("/weekly.tsv", {kWeekly});
    EXPECT_LT(LaunchAndStartUp(), 4);
    expectRemoteContent();
    // The address among the remote values takes the place of the one in the settings, which must
    // not be asked at all.
    EXPECT_THAT(server.Requests("/levels.tsv"), IsEmpty());
  }
  EXPECT_LT(LaunchAndStartUp(), 4);
  expectRemoteContent();
}

TEST_F(StartUp, KeepsTheCachedConfigurationWhateverTheServerSends) {
  TestServer server;
  settings.Set("remoteConfigUrl", server.Url("/config"));
  server.Serve("/config", {R"({"adsInterval": "2", "enableRating": "false"})"});
  LaunchAndStartUp();

  // Each reply has to be refused for a different reason: no JSON, no values, a number outside a
  // string, an address without inner quotes, a list for a number, or an error status with a good
  // body. The fourth also shows that one bad value spoils the whole set, since its interval of 3
  // is well formed but 2 stays.
  const TestServer::Reply replies[] = {
      {"<html>Sign in</html>"},
      {"{}"},
      {R"({"adsInterval": 3})"},
      {R"({"adsInterval": "3", "levelConfigUrl": "https://bare.example/levels.tsv"})"},
      {R"({"adsInterval": "[3]"})"},
      {R"({"adsInterval": "3"})", 500},
      {R"({"adsInterval": "3"})", 429},
  };
  for (const TestServer::Reply& reply : replies) {
    SCOPED_TRACE(reply.body);
    server.Serve("/config", reply);
    EXPECT_LT(LaunchAndStartUp(), 4);
    EXPECT_EQ(AdsInterval(), 2);
    // The cache holds the values taken out of their strings, 2 and not "2", and no reply may
    // change a character of it.
    EXPECT_EQ(Preferences::GetString("CONFIG_FIREBASE_LOCAL"), R"({"adsInterval":2,"enableRating":false})");
  }
}

TEST_F(StartUp, KeepsThePackagedTablesBehindACaptivePortal) {
  // This first launch has no server set, so it gives the sizes of the packaged tables to compare
  // with.
  LaunchAndStartUp();
  const std::vector<int> packaged = TableSizes();
  TestServer server;
  UseServer(server);
  ServeEverywhere(server, {"<html>\n<body>Sign in</body>\n</html>"});
  LaunchAndStartUp();
  EXPECT_EQ(TableSizes(), packaged);
  // One request each for the configuration and the three tables. This shows that the pages did
  // arrive and were refused, not that nothing was asked.
  EXPECT_EQ(server.Requests().size(), 4u);
  const Path cache = options.dataFolder / "DownloadedData";
  // A page kept here could be taken for a table at a later start.
  EXPECT_TRUE(!exists(cache) || is_empty(cache));
}

TEST_F(StartUp, OutlastsSilentServers) {
  TestServer server;
  UseServer(server);
  ServeEverywhere(server, {.fault = TestServer::Fault::Silent});
  // The patience for the configuration and the three tables, and the full bar's second.
  EXPECT_NEAR(LaunchAndStartUp(), 5 + 10 + 10 + 60 + 1, 1.5);
  // The value in force when neither a server nor the cache supplies one.
  EXPECT_EQ(AdsInterval(), 1);
}

TEST_F(StartUp, GoesOnWithoutAnSdkThatDoesNotFinish) {
  TestServer server;
  settings.Set("abTestingUrl", server.Url());
  server.Serve("/kapigateway/abtestingservice/sdk-request/get-config", {.fault = TestServer::Fault::Silent});
  // The wait for the silent service is cut off after 10 seconds, and the full bar adds its one.
  EXPECT_NEAR(LaunchAndStartUp(), 10 + 1, 0.5);
  // The start no longer waits for the ads, so they are looked for separately, after the first
  // scene.
  Await("the ads to start", [this] { return std::ranges::count(AnalyticsEvents(), "ads_reward_load") > 0; });
}

TEST_F(StartUp, GoesOnWithTheCacheWhenTheAnalyticsClientNeverGetsReady) {
  StorePreference("CONFIG_FIREBASE_LOCAL", R"({"adsInterval":7})");
  Launch();
  // Set after Launch and before RunStartUp, so that the client is already silent while the start
  // waits for it.
  Platform::Get<AnalyticsBackend, LocalAnalytics>().behaviour = Behaviour::StaySilent;
  EXPECT_THAT(RunStartUp(), ::testing::AllOf(::testing::Gt(11), ::testing::Lt(23)));
  // 7 can only come from the stored configuration, as the value without one is 1.
  EXPECT_EQ(AdsInterval(), 7);
}

TEST_F(StartUp, WaitsBehindTheNoInternetPopupWhenTheRemoteSwitchAsksForIt) {
  StorePreference("CONFIG_FIREBASE_LOCAL", R"({"no_internet_popup_enable":true})");
  Launch();
  game->SetOnline(false);
  AwaitScreen("NoInternetConnectionPopup");
  // Far longer than a start takes otherwise, so the popup is seen to hold it back and not just to
  // pass by.
  game->Wait(30);
  EXPECT_THAT(game->State().screens, ElementsAre("Loading", "NoInternetConnectionPopup"));
  game->SetOnline(true);
  AwaitScene(kGameScene);
  // Awaited separately, because the popup may still be open when the scene has changed.
  Await("the popup to close", [] { return !IsOpen("NoInternetConnectionPopup"); });
}

TEST_F(StartUp, TheDeveloperSwitchesKeepTheLogOnAndFetchTheDebugTablePastTheCache) {
  TestServer server;
  UseServer(server);
  settings.Set("levelTableDebugUrl", server.Url("/debug.tsv"));
  server.Serve("/debug.tsv", {kLevels});
  StorePreference("gm_use_debug_level_url", 1);
  StorePreference("gm_show_reporter_on_start", 1);
  LaunchAndStartUp();
  // The second launch could use a cached table. Two requests in all show that the debug table is
  // fetched at each start.
  LaunchAndStartUp();
  EXPECT_EQ(server.Requests("/debug.tsv").size(), 2u);
  EXPECT_THAT(server.Requests("/levels.tsv"), IsEmpty());
  // The log is off after an ordinary start, so this line is found only if the switch turned it on
  // before the configuration was reported.
  EXPECT_TRUE(WasLogged("FirebaseRemoteConfig: {\"adsInterval\":1,"));
}

}  // namespace
}  // namespace pinfall
