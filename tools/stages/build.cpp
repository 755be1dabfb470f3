/*
 * Turns a design into a level file and a matching solution file. A build first looks for faults,
 * then keeps existing files if their solution still holds, and otherwise searches upwards through
 * the numbers of spare holes until the solver succeeds. The chosen number isn't stored separately:
 * it is found again by regenerating the level text for each number and comparing it with the file.
 */
#include "stages/build.h"

#include <fmt/format.h>

#include "stages/checks.h"
#include "stages/diagram.h"
#include "stages/solver.h"

namespace pinfall::stages {
namespace {

constexpr int kFewestSpareHoles = 2;
constexpr int kAttempts = 60;
constexpr int kRandomGames = 20;
constexpr int kFirstLevelThatPunishesChance = 10;
constexpr int kFirstLevelWithOffer = 6;

// A stage gets the fewest spare holes with which a sensible player wins this often.
struct Fairness {
  // The default asks for no wins at all, which Tune uses for its last resort.
  int wins = 0;
  int games = 0;
};

// Enough for a hard stage that chance alone would win with one more hole.
constexpr Fairness kBareFairness{1, 12};

// The share of wins asked for falls from 4 in 6 for an ordinary stage to 1 in 7 for a hard one
// from level 30 on.
Fairness FairnessOf(const Design& design) {
  if (!design.hard) return {4, 6};
  return design.level < 10 ? Fairness{3, 6} : design.level < 30 ? Fairness{2, 7} : Fairness{1, 7};
}

Path FileOf(const Design& design, const Path& folder, const char* extension) {
  return folder / (design.Id() + extension);
}

// A stage with its spare holes chosen.
struct Result {
  Design stage;
  int spareHoles;
  Solution solution;
  float seconds;
  int randomLosses;

  bool IsTooEasy() const {
    // True when random play wins at least half its games: 10 losses of 20 are too few, 11 are
    // enough.
    return stage.hard && stage.level >= kFirstLevelThatPunishesChance && 2 * randomLosses <= kRandomGames;
  }
};

// Leaves the reason in `obstacle` when the search fails.
std::optional<Result> TryWith(int spareHoles, Fairness fairness, const Design& design, int seed,
                              std::string& obstacle) {
  const Design stage = design.WithSpareHoles(spareHoles);
  Solver solver(stage, seed);
  // A stage that fails here is never searched, and `obstacle` keeps its earlier text.
  if (!solver.IsWonOften(fairness.wins, fairness.games)) return std::nullopt;
  const std::optional<Solution> solution = solver.Solve(kAttempts);
  obstacle = solver.Obstacle();
  if (!solution) return std::nullopt;
  return Result{stage, spareHoles, *solution, solver.SecondsFor(*solution),
                solver.RandomLosses(kRandomGames)};
}

// Climbs from the design's own count, or from 2, to the most that the design allows. The last
// count drops the fairness demand, so that a stage which can be solved at all is still built. With
// a most of 4, counts 2 and 3 must be fair and 4 need only be solvable.
Result Tune(const Design& design, int seed) {
  const int most = design.MostSpareHoles();
  std::string obstacle;
  std::optional<Result> result;
  for (int count = design.spareCount.value_or(std::min(kFewestSpareHoles, most)); !result && count <= most;
       ++count)
    result = TryWith(count, count < most ? FairnessOf(design) : Fairness{}, design, seed, obstacle);
  if (!result) {
    throw std::runtime_error(
        fmt::format("no solution within {} s with {} spare holes: {}", Solver::kTimeAllowed, most, obstacle));
  }
  // A count set by the design isn't lowered, and a single spare hole isn't taken away.
  if (!result->IsTooEasy() || design.spareCount || result->spareHoles == 1) return *result;
  // Goes down one hole at most. If that fails, the easier result stands, and Write adds its note
  // to the summary.
  return TryWith(result->spareHoles - 1, kBareFairness, design, seed, obstacle).value_or(*result);
}

std::string Write(const Result& result, const Path& folder) {
  const Design& stage = result.stage;
  const std::string summary =
      fmt::format("{} pieces, {} bolts, {} spare holes; {} moves in {:.0f} s; a random player loses {} of {}",
                  stage.pieces.size(), stage.bolts.size(), result.spareHoles, result.solution.size(),
                  result.seconds, result.randomLosses, kRandomGames);
  // The level file is written first, and a failure there skips the solution. The solution opens
  // with a "#" line that holds the title and the summary.
  if (!Files::Write(FileOf(stage, folder, ".xml"), ToDiagram(stage)) ||
      !Files::Write(FileOf(stage, folder, kSolutionExtension),
                    fmt::format("# {}: {}\n{}", stage.title, summary, FormatSolution(result.solution))))
    throw std::runtime_error("its files can't be written");
  return summary + (result.IsTooEasy() ? "\n  too easy: give it a wide piece with three or four bolts" : "");
}

// Replays the stored solution on the stage as it was built, so a solution that no longer works
// leads to a new search even when the level file matches.
bool IsUpToDate(const Design& design, const Path& folder) {
  const std::optional<Design> stage = FindBuiltStage(design, folder);
  const std::optional<std::string> solution = Files::Read(FileOf(design, folder, kSolutionExtension));
  return stage && solution && Solver(*stage, 0).Holds(ParseSolution(*solution));
}

}  // namespace

std::string BuildStage(const Design& design, const BuildOptions& options) {
  // Checked with the most spare holes, the fullest board that Tune can choose.
  if (const auto faults = FindFaults(design.WithSpareHoles(design.MostSpareHoles())); !faults.empty())
    throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n  ")));
  // A given seed skips this shortcut and forces a new search, even if it is 0.
  if (!options.seed && IsUpToDate(design, options.folder)) return "up to date";
  if (const auto restless = Solver(design, 0).FindRestlessPiece())
    throw std::runtime_error(fmt::format("the piece at {} moves before the first tap", Describe(*restless)));

  return Write(Tune(design, options.seed.value_or(0)), options.folder);
}

std::optional<Design> FindBuiltStage(const Design& design, const Path& folder) {
  const std::optional<std::string> built = Files::Read(FileOf(design, folder, ".xml"));
  // Starts at 0, not at kFewestSpareHoles, because Tune can settle on fewer. A design whose level
  // text has changed in some other way matches no count. A missing file ends the loop at once.
  for (int count = design.spareCount.value_or(0); built && count <= design.MostSpareHoles(); ++count) {
    if (Design stage = design.WithSpareHoles(count); ToDiagram(stage) == built) return stage;
  }
  return std::nullopt;
}

std::string ToTable(const std::vector<Design>& designs) {
  // The columns are separated by tabs and must keep the order of the rows below. The last one,
  // levelUrl, stays empty, so each row ends in a tab.
  std::string table = "id\tisTextLevel\ttimer\thardLevelOffer\tlevelUrl\n";
  for (const Design& design : designs) {
    table += fmt::format("{}\ttrue\t{}\t{}\t\n", design.Id(), Player::kCountdown,
                         design.hard && design.level >= kFirstLevelWithOffer);
  }
  return table;
}

}  // namespace pinfall::stages
