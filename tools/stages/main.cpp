/*
 * The command line for stages: checks designs, draws them on a sheet, builds them and writes the
 * table of levels. The words after the command are used up in turn, first the file or the options,
 * then the selectors. Each command answers whether it succeeded, which becomes the exit code 0 or
 * 1; an exception also ends as 1, an unknown command as 2.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "stages/build.h"
#include "stages/checks.h"
#include "stages/sheet.h"
#include "stages/statement.h"

namespace {

using namespace pinfall;
using namespace pinfall::stages;

constexpr char kUsage[] = R"(usage, from the repository's root:
  pinfall-stages check [STAGES]
  pinfall-stages sheet FILE.png [STAGES]
  pinfall-stages build [STAGES] [jobs=N] [seed=N]
  pinfall-stages table
STAGES are such as 7, 7e, 7h or 21-43; all when none is named.
)";
constexpr char kDesignFolder[] = "tools/stages/designs";
constexpr char kLevelFolder[] = "assets/levels";
constexpr char kTableFile[] = "assets/tables/levels.tsv";
constexpr int kUsualSpareHoles = 3;
constexpr int kUsualJobs = 3;

bool Names(const std::string& selector, const Design& design) {
  // 7e drops the hard design, 7h the easy one, and 21-43h keeps the hard ones of that range.
  // Numbers are read up to the first other character, so the letter may stay. A lone 7 is both
  // ends of its range.
  if (selector.ends_with(design.hard ? 'e' : 'h')) return false;
  const std::vector<std::string> range = Split(selector, '-');
  return design.level >= std::stoi(range.front()) && design.level <= std::stoi(range.back());
}

std::vector<Design> Select(Statement& words) {
  std::vector<std::string> selectors;
  while (words.HasMore()) selectors.push_back(words.Word());
  std::vector<Design> designs = LoadDesigns(kDesignFolder);
  // Selectors only filter, so the order is that of the designs, and a stage named twice comes
  // once.
  std::erase_if(designs, [&selectors](const Design& design) {
    return !selectors.empty() &&
           std::ranges::none_of(selectors, [&](auto& one) { return Names(one, design); });
  });
  if (designs.empty()) throw std::runtime_error("there is no such design");
  return designs;
}

bool Check(Statement& words) {
  bool areSound = true;
  for (const Design& design : Select(words)) {
    const std::vector<std::string> faults = FindFaults(design.WithSpareHoles(design.MostSpareHoles()));
    fmt::print("{} {}: {} pieces, {} bolts\n", design.Id(), design.title, design.pieces.size(),
               design.bolts.size());
    for (const std::string& fault : faults) fmt::print("  {}\n", fault);
    areSound &= faults.empty();
  }
  return areSound;
}

bool Sheet(Statement& words) {
  const Path file = words.Word();
  std::vector<Design> stages = Select(words);
  for (Design& stage : stages) {
    // For a stage that is not built yet: the number given, or else 3, or fewer where the design
    // lists fewer places.
    const int guess = stage.spareCount.value_or(std::min(kUsualSpareHoles, stage.MostSpareHoles()));
    stage = FindBuiltStage(stage, kLevelFolder).value_or(stage.WithSpareHoles(guess));
  }
  DrawSheet(stages, file);
  return true;
}

bool BuildOne(const Design& design, const BuildOptions& options) {
  try {
    fmt::print("{} {}: {}\n", design.Id(), design.title, BuildStage(design, options));
    return true;
  } catch (const std::exception& error) {
    fmt::print("{} {}: FAILED\n  {}\n", design.Id(), design.title, error.what());
    return false;
  }
}

// A process has room for one engine, so each stage gets its own.
bool Build(Statement& words) {
  // Options are read before the selection, which takes every word that remains as a selector.
  const float jobs = words.Option("jobs", kUsualJobs);
  BuildOptions options{kLevelFolder};
  if (const auto seed = words.Option("seed")) options.seed = std::stoi(*seed);
  bool areBuilt = true;
  int running = 0;
  const auto awaitOne = [&] {
    int status = 0;
    // Only a normal exit with code 0 gives status 0, so a child killed by a signal counts as
    // failed. So does a fork that failed: it was counted as running, and the last wait finds no
    // child.
    areBuilt &= wait(&status) > 0 && status == 0;
    --running;
  };
  for (const Design& design : Select(words)) {
    if (running >= std::max(jobs, 1.0f)) awaitOne();
    // The child leaves here and never reaches the loop's next turn.
    if (fork() == 0) std::exit(!BuildOne(design, options));
    ++running;
  }
  while (running > 0) awaitOne();
  return areBuilt;
}

// A row's position is its stage, so the table ends at the first that is missing.
bool Table() {
  std::vector<Design> stages;
  for (const Design& design : LoadDesigns(kDesignFolder)) {
    // Level 7 hard belongs at 2 * 6 + 1 = 13, so it needs 13 stages before it. After a gap the
    // size stops growing and nothing later fits.
    const bool isNext = 2 * (design.level - 1) + design.hard == std::ssize(stages);
    if (isNext && FindBuiltStage(design, kLevelFolder)) stages.push_back(design);
  }
  fmt::print("{} stages\n", stages.size());
  return Files::Write(kTableFile, ToTable(stages));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string command = argc > 1 ? argv[1] : "";
    // With no command both ends of the range meet, and the list is empty.
    Statement words(std::vector<std::string>(argv + std::min(argc, 2), argv + argc));
    if (command == "check") return !Check(words);
    if (command == "sheet") return !Sheet(words);
    if (command == "build") return !Build(words);
    if (command == "table") return !Table();
    fmt::print(stderr, kUsage);
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pinfall-stages: {}\n", error.what());
    return 1;
  }
}
