#pragma once

#include <string>

#include "stages/design.h"

namespace pinfall::stages {

struct BuildOptions {
  Path folder;
  // Seeds a new search. Without it, a stage keeps the holes and the solution that it has, if that still
  // holds.
  std::optional<int> seed;
};

// Checks a design, chooses its spare holes, solves it, and writes its level file and its solution. Answers a
// line about the result; throws `std::runtime_error` with the reason when the design won't do.
std::string BuildStage(const Design& design, const BuildOptions& options);

// The design with the spare holes of its level file. Nothing when that is missing or out of date.
std::optional<Design> FindBuiltStage(const Design& design, const Path& folder);

// The level table for these stages.
std::string ToTable(const std::vector<Design>& designs);

}  // namespace pinfall::stages
