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
constexpr int kFirstLevelWithOffer = 6;

// A stage gets the fewest spare holes with which a sensible player wins this often.
struct Fairness {
  int wins;
  int games;
};

Fairness FairnessOf(const Design& design) {
  if (!design.hard) return {4, 6};
  return design.level < 10 ? Fairness{3, 6} : design.level < 30 ? Fairness{2, 7} : Fairness{1, 7};
}

Path FileOf(const Design& design, const Path& folder, const char* extension) {
  return folder / (design.Id() + extension);
}

std::string Write(const Design& stage, const Solution& solution, Solver& solver, const Path& folder) {
  const std::string summary =
      fmt::format("{} pieces, {} bolts, {} holes; {} moves in {:.0f} s; a random player loses {} of {}",
                  stage.pieces.size(), stage.bolts.size(), std::ranges::count(stage.items, "hole", &Design::Item::shape),
                  solution.size(), solver.SecondsFor(solution), solver.RandomLosses(kRandomGames), kRandomGames);
  if (!Files::Write(FileOf(stage, folder, ".xml"), ToDiagram(stage)) ||
      !Files::Write(FileOf(stage, folder, kSolutionExtension),
                    fmt::format("# {}: {}\n{}", stage.title, summary, FormatSolution(solution))))
    throw std::runtime_error("its files can't be written");
  return summary;
}

bool IsUpToDate(const Design& design, const Path& folder) {
  const std::optional<Design> stage = FindBuiltStage(design, folder);
  const std::optional<std::string> solution = Files::Read(FileOf(design, folder, kSolutionExtension));
  return stage && solution && Solver(*stage, 0).Holds(ParseSolution(*solution));
}

}  // namespace

std::string BuildStage(const Design& design, const BuildOptions& options) {
  const int most = design.MostSpareHoles();
  if (const auto faults = FindFaults(design.WithSpareHoles(most)); !faults.empty())
    throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n  ")));
  if (!options.seed && IsUpToDate(design, options.folder)) return "up to date";
  if (const auto restless = Solver(design, 0).FindRestlessPiece())
    throw std::runtime_error(fmt::format("the piece at {} moves before the first tap", Describe(*restless)));

  const auto [wins, games] = FairnessOf(design);
  std::string obstacle;
  for (int count = design.spareCount.value_or(std::min(kFewestSpareHoles, most)); count <= most; ++count) {
    const Design stage = design.WithSpareHoles(count);
    Solver solver(stage, options.seed.value_or(0));
    if (!solver.IsWonOften(wins, games) && count < most) continue;
    if (const auto solution = solver.Solve(kAttempts)) return Write(stage, *solution, solver, options.folder);
    obstacle = solver.Obstacle();
  }
  throw std::runtime_error(fmt::format("no solution within {} s with {} spare holes: {}", Solver::kTimeAllowed,
                                       most, obstacle));
}

std::optional<Design> FindBuiltStage(const Design& design, const Path& folder) {
  const std::optional<std::string> built = Files::Read(FileOf(design, folder, ".xml"));
  for (int count = design.spareCount.value_or(0); built && count <= design.MostSpareHoles(); ++count) {
    if (Design stage = design.WithSpareHoles(count); ToDiagram(stage) == built) return stage;
  }
  return std::nullopt;
}

std::string ToTable(const std::vector<Design>& designs) {
  std::string table = "id\tisTextLevel\ttimer\thardLevelOffer\tlevelUrl\n";
  for (const Design& design : designs) {
    table += fmt::format("{}\ttrue\t{}\t{}\t\n", design.Id(), Player::kCountdown,
                         design.hard && design.level >= kFirstLevelWithOffer);
  }
  return table;
}

}  // namespace pinfall::stages
