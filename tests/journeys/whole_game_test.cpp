#include <chrono>
#include <map>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "game/data/user_data_service.h"
#include "game/services/game_service.h"
#include "playing/level_test.h"
#include "stages/player.h"

namespace pinfall {
namespace {

using namespace std::chrono_literals;
using testing::Contains;

constexpr int kStages = 130;
constexpr int kLevelsBetweenRuns = 3;
// Days away before each new run, in turn: a daily player who now and then skips a day or two weeks.
constexpr int kDaysAway[] = {1, 1, 2, 1, 15};
// A visit whose queue has opened nothing for this long is over: it opens 0.2 s in, once the weekly bar has
// filled.
constexpr double kQuietHome = 3;
// A claimed popup may stay to show what it paid, and then has only its close.
constexpr double kClosing = 5;

// The control that takes what a home popup offers, or closes one that only shows something.
const std::map<std::string, std::string, std::less<>> kWaysOut = {
    {"WeeklyEventInfoPopup", "Close"},   {"CollectRewardPopup", "CLAIM"},
    {"WelcomeBackReward", "CLAIM"},      {"DailyLoginPopup", "Claim"},
    {"VipSubscriptionPopup", "Collect"}, {"StarterPackPopup", "Close"},
    {"RemoveAdsPopup", "Close"},         {"BuildCompleteRewardPopup", "COLLECT"},
    {"MessagePopup", "Close"},
};

// A player from the first launch to the end of the last level and on round to the first, who comes back day
// after day, builds with every piece won and takes every reward.
class WholeGame : public LevelTest {
 protected:
  static UserDataService& Player() { return UserDataService::Instance(); }
  static bool AtHome() {
    return Scenes::Active().Name() == kHomeScene && IsOpen("MainMenu") && !IsOpen("Loading");
  }
  static bool InLevel() { return Scenes::Active().Name() == kGameScene && !IsOpen("Loading"); }
  // The screen above the home, if any.
  static std::string Popup() {
    const std::vector<std::string> screens = OpenScreens();
    return screens.size() > 1 ? screens.back() : "";
  }

  // Until a popup opens or the home has stayed quiet.
  bool AwaitPopup() {
    return RunUntil([] { return !Popup().empty(); }, kQuietHome);
  }

  // Takes or closes the popup on top, and waits for it to go.
  void Answer(const std::string& popup) {
    const auto way = kWaysOut.find(popup);
    if (way == kWaysOut.end()) throw std::runtime_error("the home opened an unknown popup: " + popup);
    answered.insert(popup);
    game->Wait(1);
    Click(CanClick(way->second) ? way->second : "Close");
    const auto gone = [&popup] { return Popup() != popup; };
    if (RunUntil(gone, kClosing)) return;
    Click("Close");
    Await(popup + "'s end", gone);
  }
  void AnswerPopups() {
    while (AwaitPopup()) Answer(Popup());
  }

  // Holds the build button until the pieces run out, collecting each room's reward. The queue's popups may
  // come on top of the building.
  void Build() {
    while (!roomsFinished && (Player().Puzzle() > 0 || CanClick("Continue"))) {
      if (CanClick("Continue")) {
        Click("Continue");
      } else {
        HoldBuild();
      }
      AnswerPopups();
    }
  }
  void HoldBuild() {
    const int pieces = Player().Puzzle();
    const ControlState button = FindControl("Build").value();
    game->PointerDown({static_cast<float>(button.x), static_cast<float>(button.y)});
    game->Step();
    Await("the end of building", [] { return CanClick("Continue") || !Popup().empty(); }, 120);
    game->PointerUp();
    game->Step();
    if (Popup() == "MessagePopup") {
      roomsFinished = true;
      EXPECT_TRUE(Shows("MORE SOON!"));
    } else {
      EXPECT_LT(Player().Puzzle(), pieces);
    }
  }

  // The home of a run or of a won level: its popups, the rooms, and then the next level.
  void VisitHome() {
    AnswerPopups();
    Build();
    Click("Play");
    ChooseBoosters();
  }

  // A booster's first showing lets nothing else be hit until it has been taken.
  void ChooseBoosters() {
    AwaitScreen("SelectBoosterPopup");
    game->Wait(1);
    for (const char* booster : {"Lightning", "Bomb"}) {
      if (!CanClick("Play") && CanClick(booster)) Click(booster);
    }
    Click("Play");
  }

  // Introductions of boosters come first.
  void AwaitMove() {
    Await("a move", [this] {
      if (IsOpen("BoosterTutorial") && CanClick("OK")) game->Click("OK");
      return IsPlaying();
    });
  }

  // The taps of the stage's solution file, at a steady pace. False when they leave bars on the board: the
  // boosters of a winning streak strike and blow up bars at random as a level starts.
  bool PlayBySolution(int stage) {
    const std::string name = fmt::format("levels/level_{:02}_{}{}", stage / 2 + 1,
                                         stage % 2 == 0 ? "easy" : "hard", stages::kSolutionExtension);
    const stages::Solution solution = stages::ParseSolution(Resources::LoadText(name).value());
    stages::Player player({[this] { game->Step(); }, [this](Vec2 point) { game->Tap(point); }},
                          stages::kSteadyPace);
    // A move on a bolt that left with its bar is skipped.
    for (const stages::Move& move : solution) {
      if (player.HasWon()) break;
      player.Make(move);
    }
    return player.HasWon();
  }

  // As a stuck player does: quits the level, which ends the streak, and tries it again.
  void TryAgain() {
    Click("Pause");
    AwaitScreen("Pause");
    Click("HOME");
    Click("QUIT");
    ChooseBoosters();
    AwaitMove();
  }

  // From a launch or a won level, through the home when it comes, to the board of the next stage.
  void AwaitStage() {
    Await("the home or a stage", [] { return AtHome() || InLevel(); }, 90);
    if (AtHome()) VisitHome();
    AwaitMove();
  }

  bool roomsFinished = false;
  std::set<std::string> answered;
};

TEST_F(WholeGame, LongJourneyThroughEveryStageOverWeeksAndRoundToTheFirstLevel) {
  Launch();
  int runs = 0;
  int levelsThisRun = 0;
  for (int played = 0; played < kStages + 2; ++played) {
    const int stage = played % kStages;
    SCOPED_TRACE(fmt::format("stage {}", stage));
    AwaitStage();
    ASSERT_EQ(GameService::CurrentLevelIndex(), stage);
    EXPECT_THAT(VisibleTexts(), Contains(fmt::format("LV {}", stage / 2 + 1)));
    if (!PlayBySolution(stage)) {
      TryAgain();
      ASSERT_TRUE(PlayBySolution(stage)) << "the second try";
    }
    if (stage % 2 == 0) {
      Await("the hard stage", [] { return Shows("HARD STAGE"); });
      continue;
    }
    LeaveWinPanel();
    // Some levels lead straight on to the next; a run ends at a home.
    Await("the home or a stage", [] { return AtHome() || InLevel(); }, 90);
    if (++levelsThisRun < kLevelsBetweenRuns || !AtHome()) continue;
    levelsThisRun = 0;
    AnswerPopups();
    Quit();
    StayAway(24h * kDaysAway[runs++ % std::size(kDaysAway)]);
    Launch();
  }
  AwaitStage();
  EXPECT_EQ(GameService::CurrentLevelIndex(), 2);
  EXPECT_GT(Player().Profile().roomInfo.unlockedRoomIndex, 0) << "rooms finished";
  for (const char* popup : {"WeeklyEventInfoPopup", "CollectRewardPopup", "WelcomeBackReward",
                            "DailyLoginPopup", "BuildCompleteRewardPopup"})
    EXPECT_TRUE(answered.contains(popup)) << popup;
}

}  // namespace
}  // namespace pinfall
