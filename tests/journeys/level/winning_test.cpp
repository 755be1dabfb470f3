/*
 * Wins stages and checks what is left behind: the stored position, pieces, tickets, streak,
 * boosters, events, ads and offers. A level is two stages, so level n has the indexes 2n - 2 and
 * 2n - 1, and the way on from its second stage leads through the win panel. Remote values and
 * profiles are put in place before the start that has to read them. Some tests launch again to see
 * that a result was stored and not just held in memory.
 */
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "engine/core/preferences.h"
#include "engine/scene/scene_object.h"
#include "game/data/user_data_service.h"
#include "game/services/game_service.h"
#include "playing/level_test.h"
#include "puzzle/session/game_manager.h"
#include "screens/ingame/win_panel.h"

namespace pinfall {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;

// Looks in after the updates of each frame, where a kill would leave what they have written so far.
class AfterUpdates : public Component {
 public:
  // Must be set before the first LateUpdate, as calling an empty std::function throws.
  std::function<void()> look;

 private:
  void LateUpdate() override { look(); }
};

class Winning : public LevelTest {
 protected:
  Winning() { ServeStages(); }

  void UseRemoteConfig(std::string_view json) { StorePreference("CONFIG_FIREBASE_LOCAL", json); }
  // Without the copies of the first day.
  std::vector<std::string> LevelEvents() const {
    std::vector<std::string> events = AnalyticsEvents();
    // "level_start" stays, while "level_start_d0" and "ads_reward_load" go, so the order can be
    // compared as a whole list.
    std::erase_if(events, [](const std::string& name) {
      return name.ends_with("_d0") ||
             !(name.starts_with("level") || name.starts_with("game_level") || name.starts_with("checkpoint"));
    });
    return events;
  }
  void AwaitReward() {
    Click("Continue");
    Await("the milestone's reward", [] { return CanClick("CLAIM"); });
  }
};

TEST_F(Winning, LeadsANewPlayerThroughFiveLevelsAndThenHome) {
  StartAtStage(0);
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    // Level 3 begins at index 4, and winning that stage must store 5, the index of its hard stage.
    const int easyStage = 2 * level - 2;
    EXPECT_TRUE(Shows(fmt::format("LV {}", level)));
    EXPECT_FALSE(Shows("HARD"));
    // Of these five levels, only the last one has a pause button that can be pressed.
    EXPECT_EQ(CanClick("Pause"), level == 5);
    WinStage();
    EXPECT_EQ(StoredPreference("CurrentLevel"), Json(easyStage + 1));

    Await("the warning", [] { return Shows("HARD STAGE"); });
    EXPECT_FALSE(IsPlaying());
    AwaitPlaying();
    // The clock may already have ticked once by the time it is read.
    EXPECT_TRUE(Shows("HARD") && (Shows("03:00") || Shows("02:59")));
    WinStage();
    EXPECT_EQ(UserDataService::Instance().Puzzle(), 4 * level);
    LeaveWinPanel();
    // After the fifth level the way leads home, so there is no next stage to wait for.
    if (level < 5) AwaitPlaying();
  }
  AwaitScene(kHomeScene);
  // Ten stages are won, so the index is 10, and levels count from 1: 10 / 2 + 1 = 6.
  EXPECT_EQ(GameService::CurrentLevel(), 6);
  EXPECT_EQ(Preferences::GetInt("ShowRating"), 1);
  EXPECT_THAT(AnalyticsEvents(), Contains("level_6_claim_reward").Times(1));
}

TEST_F(Winning, ReportsALevelInOrderAndEntersTheFunnelOncePerStage) {
  // The address and the reply are set before the start, so that the first events already find a
  // server.
  settings.Set("eventLogUrl", server.Url());
  server.Serve("/batch/event-log-v2", {"{}"});
  StartAtStage(0);
  WinStage();
  AwaitStage(1);
  WinStage();
  EXPECT_THAT(
      LevelEvents(),
      ElementsAreArray(
          {"level_1_start_sub1",   "level_start",         "game_level_start",     "level_start_1",
           "level_1_success_sub1", "level_complete",      "level_achieved",       "game_level_complete",
           "level_complete_1",     "level_1_start_sub2",  "level_start",          "game_level_start",
           "level_start_1",        "checkpoint_01",       "level_1_success_sub2", "level_complete",
           "level_achieved",       "game_level_complete", "level_complete_1",     "level_1_end_game_IS"}));
  // Leaves the game time to post its events.
  game->Wait(20);
  std::string posted;
  // The bodies are joined because the expected sequence may be spread over several requests.
  for (const TestServer::Request& request : server.Requests("/batch/event-log-v2")) posted += request.body;
  EXPECT_THAT(
      posted,
      ::testing::ContainsRegex(
          "play_0.*Start_Level_1.*easy.*level_gameplay.*play_1.*hard.*level_gameplay.*Complete_Level_1"));

  // The stages entered so far are 0 and 1, so the funnel stands at 1. Going back to 0 must not
  // lower it, and jumping to 3 must not raise it, since stage 2 was left out.
  for (const int replayedOrSkipped : {0, 3}) {
    StartAtStage(replayedOrSkipped);
    EXPECT_EQ(Preferences::GetInt(GameManager::PLAY_LEVEL_FUNNEL), 1);
  }
}

TEST_F(Winning, PaysAMilestoneOnceHoweverItIsLeft) {
  // Puts the first ad far beyond this level, so that none comes between the win and the reward.
  UseRemoteConfig(R"({"adsFirstShowAtLevel": 99})");
  StartAtStage(19);
  WinStage();
  AwaitReward();
  EXPECT_TRUE(Shows("5/5") && Shows("X3"));
  Click("CLAIM");
  // Claims a second time, straight after the button did. The count of 3 below shows that only one
  // claim was paid.
  GameManager::instance->ClaimTicked();
  Click("Next");
  AwaitScene(kHomeScene);
  EXPECT_EQ(Profile().ticket, 3);

  // The same level again, as after the last one.
  StartAtStage(19, ToJson(Profile()).Dump());
  WinStage();
  // The milestone is already paid in this profile, so Continue leads home with no CLAIM on the
  // way, unlike in AwaitReward.
  Click("Continue");
  AwaitScene(kHomeScene);
  EXPECT_EQ(Profile().ticket, 3);

  // A game that is closed on the panel pays at its next start.
  StartAtStage(19);
  WinStage();
  // Launches again while the win panel is still open, with neither Continue nor CLAIM pressed.
  Launch();
  AwaitScene(kHomeScene);
  EXPECT_EQ(Profile().ticket, 3);
  EXPECT_EQ(GameService::CurrentLevelIndex(), 20);
}

TEST_F(Winning, AddsTheWonPiecesWithoutWrappingRoundAtTheTopOfTheCount) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Starts one below the top, so that a win of two pieces would pass it and the count has to stop
  // at kMost. The braces are doubled because fmt takes single ones for fields.
  StartAtStage(1, fmt::format(R"({{"roomInfo": {{"puzzleAmount": {}}}}})", kMost - 1));
  WinStage();
  EXPECT_EQ(UserDataService::Instance().Puzzle(), kMost);
  // The stored count is read back here, so the limit must hold for the saved value too.
  Launch();
  AwaitScene(kHomeScene);
  EXPECT_EQ(UserDataService::Instance().Puzzle(), kMost) << "after the next start";
}

TEST_F(Winning, WritesThePiecesAndWeeklyPointsOfAStageWithItsAdvance) {
  // Level 15, where the weekly event begins.
  StartAtStage(29, R"({"roomInfo": {"puzzleAmount": 10}})");
  Json profileWithTheAdvance;
  // The probe reads the stored preferences and not the live profile, as only stored values would
  // survive a kill.
  SceneObject::Create("Probe").Add<AfterUpdates>().look = [&] {
    // Keeps just the first profile seen together with the new position. Pieces written in a later
    // frame would be missing from it, and the comparison below would fail.
    if (profileWithTheAdvance.IsNull() && StoredPreference("CurrentLevel") == Json(30))
      profileWithTheAdvance = Json::Parse(StoredPreference(UserDataService::USER_DATA_PREF).AsString());
  };
  WinStage();
  ASSERT_FALSE(profileWithTheAdvance.IsNull());
  // The 10 from the profile and 2 for this stage.
  EXPECT_EQ(profileWithTheAdvance["roomInfo"]["puzzleAmount"].Dump(), "12");
  const int points = Profile().progressionSavedData->total;
  // Rules out that the next comparison holds merely because both totals are zero.
  EXPECT_GT(points, 0);
  EXPECT_EQ(profileWithTheAdvance["progressionSavedData"]["total"].Dump(), std::to_string(points));
}

TEST_F(Winning, SettlesTheStreakAndThePreLevelBoostersAfterTheHardStage) {
  StartAtStage(19, R"({"loseCount": 2, "equippedBoosters": [{"id": "BOMB", "amount": 3}]})");
  UserDataService::Instance().EquippedBooster("BOMB", true);
  WinStage();
  EXPECT_EQ(Preferences::GetInt("WINNING_STREAK"), 1);
  // Pressed twice on purpose: the level must be settled once, so the 3 bombs become 2 and not 1.
  GameManager::instance->NextLevelBtn(false);
  GameManager::instance->NextLevelBtn(false);
  EXPECT_EQ(UserDataService::Instance().GetEquippedBoosterAmount("BOMB"), 2);
  EXPECT_EQ(UserDataService::Instance().GetEquippedBoosterAmount("LIGHTNING_STRIKE"), 1);
  EXPECT_EQ(Profile().loseCount, 0);
}

TEST_F(Winning, PacesInterstitialsByTheRemoteConfiguration) {
  // With the first ad at level 2 and an interval of 600, levels 3 and 4 come too soon for another.
  // The last row has the same interval, yet its space_level_show_inter switch lets an ad through
  // after each level.
  const struct {
    const char* remote;
    std::vector<int> levelsWithAnAd;
  } cases[] = {
      {R"({})", {3, 4}},
      {R"({"adsFirstShowAtLevel": 2, "adsInterval": 600})", {2}},
      {R"({"adsFirstShowAtLevel": 2, "adsInterval": 1, "time_delay_show_inter":
           {"enable": true, "data": [{"level_start": 1, "level_end": 4, "time": 600}]}})",
       {2, 4}},
      {R"({"adsFirstShowAtLevel": 2, "adsInterval": 600, "space_level_show_inter": {"enable": true}})",
       {2, 3, 4}},
  };
  for (const auto& [remote, levelsWithAnAd] : cases) {
    UseRemoteConfig(remote);
    StartAtStage(3);
    game->Wait(10);
    std::vector<int> shown;
    for (int level = 2; level <= 4; ++level) {
      // The run starts at index 3, the second stage of level 2, so that level needs one win and
      // the later ones two. For level 3, the stage awaited in between is 2 * 3 - 1 = 5.
      if (level > 2) {
        WinStage();
        AwaitStage(2 * level - 1);
      }
      WinStage();
      if (RunUntil([] { return Shows("Test ad"); }, 2)) shown.push_back(level);
      LeaveWinPanel();
    }
    EXPECT_EQ(shown, levelsWithAnAd) << remote;
  }
}

TEST_F(Winning, OffersOnlyWhatThePlayerLacksAndOnlyWhenAllowed) {
  const struct {
    const char* remote;
    const char* profile;
    bool offersStarterPack;
  } cases[] = {
      {"{}", R"({"IsNoAds": true})", false},
      {R"({"enableLevelCompleteOffer": true})", R"({"IsNoAds": true})", true},
      {R"({"enableLevelCompleteOffer": true})", R"({"IsNoAds": true, "boughtStarterPack": true})", false},
  };
  for (const auto& [remote, profile, offersStarterPack] : cases) {
    UseRemoteConfig(remote);
    StartAtStage(1, profile);
    WinStage();
    // Gives an offer time to appear, as a check made at once could pass before it does.
    game->Wait(2);
    EXPECT_EQ(CanClick("Buy starterpack"), offersStarterPack) << remote << profile;
    // Each profile has IsNoAds set, so a pack that removes ads must not be offered in any row.
    EXPECT_FALSE(CanClick("Buy removeads") || CanClick("Buy removeadsbundle"));
  }
}

TEST(WinPanel, RoundsTheTimeTakenToTheEvenSecond) {
  EXPECT_EQ(WinPanel::TimeTaken(58.5f), "YOU TOOK 58 SECONDS");
  EXPECT_EQ(WinPanel::TimeTaken(59.5f), "YOU TOOK 60 SECONDS");
  EXPECT_EQ(WinPanel::TimeTaken(60), "YOU TOOK 1 MINUTE 0 SECONDS");
  EXPECT_EQ(WinPanel::TimeTaken(150.5f), "YOU TOOK 2 MINUTE 30 SECONDS");
}

}  // namespace
}  // namespace pinfall
