#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/engine.h"

namespace pinfall {

struct LaunchOptions {
  // Empty for the user's own data folder.
  Path dataFolder;
  Path settingsFile;
  // Empty for the game itself.
  std::string scene;
  std::optional<std::uint64_t> seed;
  std::optional<UtcTime> now;
  // Keeps ordinary log lines off stderr.
  bool quietLog = false;
};

// What a program accepts beyond the common options. A reader throws for a value that it can't take.
struct ExtraOptions {
  std::map<std::string, std::function<void(const std::string&)>> readers;
  std::string help;
};

// Reads the command line into `options` and calls `run`. Answers the exit code: 2 for a bad option or
// settings file, 1 for any other failure, each with one line on stderr.
int RunProgram(std::span<char*> arguments, LaunchOptions& options, const ExtraOptions& extra,
               const std::function<void()>& run);

}  // namespace pinfall
