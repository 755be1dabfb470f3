#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "game/services/game_service.h"
#include "playing/level_test.h"
#include "puzzle/session/game_manager.h"

namespace pinfall {
namespace {

constexpr int kPackagedLevels = 5;
// A board is still when no bar end has moved this far in a glance.
constexpr float kDrift = 0.02f;
constexpr double kGlance = 0.2;
constexpr int kCalmGlances = 3;
constexpr int kMostGlances = 40;

// The levels that ship, as a new player meets them: no table, no server, and taps only.
class PackagedLevels : public LevelTest {
 protected:
  struct Tap {
    std::string bolt;
    Vec2 hole;
  };

  // The moves of the stage's solution file.
  static std::vector<Tap> Solution(int stage) {
    const std::string name =
        fmt::format("levels/level_{:02}_{}.solution", stage / 2 + 1, stage % 2 == 0 ? "easy" : "hard");
    std::vector<Tap> taps;
    for (const std::string& line : Split(Resources::LoadText(name).value(), '\n')) {
      if (line.empty() || line.starts_with('#')) continue;
      const std::vector<std::string> words = Split(line, ' ');
      const std::vector<std::string> point = Split(words.at(1), ',');
      taps.push_back({words.at(0), {std::stof(point.at(0)), std::stof(point.at(1))}});
    }
    return taps;
  }

  // Until the bars have come to rest, as a player would wait before the next move.
  void Settle() {
    const auto ends = [] {
      std::vector<Vec2> points;
      for (const BoardState::BarState& bar : Board().bars) points.push_back({bar.x, bar.y});
      return points;
    };
    std::vector<Vec2> before = ends();
    for (int glances = 0, calm = 0; calm < kCalmGlances && glances < kMostGlances; ++glances) {
      game->Wait(kGlance);
      const std::vector<Vec2> now = ends();
      const auto isNear = [](Vec2 a, Vec2 b) { return Distance(a, b) < kDrift; };
      calm = now.size() == before.size() && std::ranges::equal(before, now, isNear) ? calm + 1 : 0;
      before = now;
    }
  }

  // Introductions of boosters come first.
  void AwaitMove() {
    Await("a move", [this] {
      if (IsOpen("BoosterTutorial") && CanClick("OK")) game->Click("OK");
      return IsPlaying();
    });
  }
};

TEST_F(PackagedLevels, AreWonByTheirSolutionsOneStageAfterTheOtherAndThenLeadHome) {
  Launch();
  for (int stage = 0; stage < 2 * kPackagedLevels; ++stage) {
    SCOPED_TRACE(fmt::format("stage {}", stage));
    AwaitMove();
    ASSERT_EQ(GameService::CurrentLevelIndex(), stage);
    for (const Tap& tap : Solution(stage)) {
      AwaitMove();
      Move(tap.bolt, tap.hole);
      Settle();
    }
    if (stage % 2 == 0) {
      Await("the hard stage", [] { return Shows("HARD STAGE"); });
    } else {
      LeaveWinPanel();
    }
  }
  AwaitScene(kHomeScene);
  EXPECT_EQ(GameService::CurrentLevel(), kPackagedLevels + 1);
}

}  // namespace
}  // namespace pinfall
