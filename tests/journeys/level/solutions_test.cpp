/*
 * Replays each packaged solution at two paces and expects the stage to be won within the time of
 * that pace. The cases are made before any test runs, by pairing the ids from SolvedStages with
 * kPaces. Each id gives a stage index, the level table must confirm it, and a stages::Player then
 * makes the parsed moves on the game through HandsOf.
 */
#include <fmt/format.h>

#include "engine/core/resources.h"
#include "game/config/level_config_asset.h"
#include "playing/level_test.h"
#include "stages/player.h"

namespace pinfall {
namespace {

constexpr std::string_view kSolution = stages::kSolutionExtension;
constexpr float kSameHole = 0.25f;

struct NamedPace {
  const char* name;
  stages::Pace pace;
  // That the countdown leaves for a player who knows the way.
  float seconds;
};
// Steady must leave a third of the countdown unused: of 90 seconds it could take 60. Slow may take
// them all.
constexpr NamedPace kPaces[] = {{"Steady", stages::kSteadyPace, stages::Player::kCountdown * 2 / 3},
                                {"Slow", stages::kSlowPace, stages::Player::kCountdown}};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes.
void PrintTo(const NamedPace& pace, std::ostream* out) { *out << pace.name; }

// The packaged stages that have a solution beside them.
std::vector<std::string> SolvedStages() {
  std::vector<std::string> ids;
  for (const std::string& name : Resources::List("levels")) {
    if (name.ends_with(kSolution)) ids.push_back(name.substr(0, name.size() - kSolution.size()));
  }
  return ids;
}

// "level_07_hard" is the second stage of level 7.
int StageIndexOf(const std::string& id) {
  // For "level_07_hard", stoi reads "07" and stops at the underscore, so the index is 2 * 6 + 1 =
  // 13; "level_07" gives 12.
  const int level = std::stoi(id.substr(id.find('_') + 1));
  return 2 * (level - 1) + id.ends_with("_hard");
}

// Looks at the board as it is now, so a stage must be loaded and the call belongs before the first
// move. Moves without a hole are passed over.
bool TakesABonusHole(const stages::Solution& solution) {
  const auto isBonusHole = [](const stages::Move& move) {
    return move.hole && std::ranges::any_of(BoardState::Read()->holes, [&move](const auto& hole) {
             return hole.reward && Distance(*move.hole, {hole.x, hole.y}) < kSameHole;
           });
  };
  return std::ranges::any_of(solution, isBonusHole);
}

class Solutions : public LevelTest, public ::testing::WithParamInterface<std::tuple<std::string, NamedPace>> {
 protected:
  // Both functions keep a reference to the driver, which must outlive the player that uses them.
  static stages::Hands HandsOf(Driver& driver) {
    return {[&driver] { driver.Step(); }, [&driver](Vec2 point) { driver.Tap(point); }};
  }
};

// Taps alone, as a player makes them: no booster and no bonus hole.
TEST_P(Solutions, LongReplayWinsInTime) {
  const auto& [id, pace] = GetParam();
  const int index = StageIndexOf(id);
  StartAtStage(index);
  const LevelConfigItem* row = LevelConfigAsset::Load()->GetLevelConfig(index);
  // Without this check, a reordered table would have the moves played on another stage.
  ASSERT_TRUE(row && row->id == id) << "the level table lists it elsewhere";

  const stages::Solution solution =
      stages::ParseSolution(Resources::LoadText(fmt::format("levels/{}{}", id, kSolution)).value());
  EXPECT_FALSE(TakesABonusHole(solution));
  stages::Player player(HandsOf(*game), pace.pace);
  // The last pieces may leave before the last move.
  const std::size_t made = player.Follow(solution);
  EXPECT_TRUE(player.HasWon()) << "after " << made << " of " << solution.size() << " moves";
  EXPECT_LE(player.Seconds(), pace.seconds);
  Await("the win panel", [] { return Shows("WELL DONE!"); });
}

INSTANTIATE_TEST_SUITE_P(Stages, Solutions,
                         ::testing::Combine(::testing::ValuesIn(SolvedStages()), ::testing::ValuesIn(kPaces)),
                         [](const auto& info) {
                           // Test names must be unique and may hold only letters, digits and
                           // underscores, as in "level_07_hard_Steady".
                           return std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace pinfall
