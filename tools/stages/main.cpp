#include <fmt/core.h>

#include "engine/core/strings.h"
#include "stages/checks.h"
#include "stages/sheet.h"

namespace {

using namespace pinfall;
using namespace pinfall::stages;

constexpr char kUsage[] = R"(usage, from the repository's root:
  pinfall-stages check [STAGES]
  pinfall-stages sheet FILE.png [STAGES]
STAGES are such as 7, 7e, 7h or 21-43; all when none is named.
)";
constexpr int kUsualSpareHoles = 3;

bool Names(const std::string& selector, const Design& design) {
  if (selector.ends_with(design.hard ? 'e' : 'h')) return false;
  const std::vector<std::string> range = Split(selector, '-');
  return design.level >= std::stoi(range.front()) && design.level <= std::stoi(range.back());
}

std::vector<Design> Select(std::span<const std::string> selectors) {
  std::vector<Design> designs = LoadDesigns("tools/stages/designs");
  std::erase_if(designs, [selectors](const Design& design) {
    return !selectors.empty() &&
           std::ranges::none_of(selectors, [&](auto& one) { return Names(one, design); });
  });
  if (designs.empty()) throw std::runtime_error("there is no such design");
  return designs;
}

bool Check(const std::vector<Design>& designs) {
  bool areSound = true;
  for (const Design& design : designs) {
    const std::vector<std::string> faults = FindFaults(design.WithSpareHoles(design.MostSpareHoles()));
    fmt::print("{} {}: {} pieces, {} bolts\n", design.Id(), design.title, design.pieces.size(),
               design.bolts.size());
    for (const std::string& fault : faults) fmt::print("  {}\n", fault);
    areSound &= faults.empty();
  }
  return areSound;
}

int Run(std::span<const std::string> words) {
  if (!words.empty() && words[0] == "check") return !Check(Select(words.subspan(1)));
  if (words.size() >= 2 && words[0] == "sheet") {
    std::vector<Design> stages = Select(words.subspan(2));
    for (Design& stage : stages)
      stage =
          stage.WithSpareHoles(stage.spareCount.value_or(std::min(kUsualSpareHoles, stage.MostSpareHoles())));
    DrawSheet(stages, words[1]);
    return 0;
  }
  fmt::print(stderr, kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    fmt::print(stderr, "pinfall-stages: {}\n", error.what());
    return 1;
  }
}
