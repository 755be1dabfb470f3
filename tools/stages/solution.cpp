/*
 * Writes moves as lines of text and reads them back through the statement parser, which is why
 * blank lines and comments yield no move.
 */
#include "stages/solution.h"

#include "engine/core/strings.h"
#include "stages/checks.h"
#include "stages/statement.h"

namespace pinfall::stages {

std::string FormatSolution(const Solution& solution) {
  std::string text;
  for (const auto& [id, hole] : solution) text += id + (hole ? " " + Describe(*hole) : "") + "\n";
  return text;
}

Solution ParseSolution(std::string_view text) {
  Solution solution;
  for (const std::string& line : Split(text, '\n')) {
    Statement words(line);
    if (!words.HasMore()) continue;
    Move& move = solution.emplace_back(words.Word());
    if (words.HasMore()) move.hole = words.Point();
    // A third word is an error, not ignored.
    words.End();
  }
  return solution;
}

}  // namespace pinfall::stages
