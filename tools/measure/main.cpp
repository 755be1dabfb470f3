/*
 * Runs one of two measurements of the game and prints its line to standard output. The count of
 * scene changes chooses between them: it stays 0 unless the option is given.
 */
#include <iostream>

#include "engine/core/culture.h"
#include "measure/measure.h"

int main(int argc, char** argv) {
  using namespace pinfall;
  LaunchOptions options;
  int changes = 0;
  ExtraOptions flags;
  flags.help = R"(Writes what the game costs, as one line: see docs/performance.md.

  --scene-changes N the memory before and after N changes between the home and the level
                    (default: the time to the first frame, and the memory then)
)";
  flags.readers["--scene-changes"] = [&changes](const std::string& value) {
    // Text that gives no number becomes 0 and meets the same error as a count below 1.
    changes = ParseInt(value).value_or(0);
    if (changes < 1) throw std::invalid_argument("--scene-changes needs a count above 0");
  };
  return RunProgram({argv, argv + argc}, options, flags, [&] {
    if (changes > 0) return MeasureSceneChanges(options, changes, std::cout);
    MeasureFirstFrame(options, std::cout);
  });
}
