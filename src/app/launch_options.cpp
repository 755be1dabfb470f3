/*
 * Parses the command line, runs the program's body, and turns an exception from either into one
 * line on stderr and an exit code. The common options join the program's own in one table of
 * readers, which drives the parse.
 */
#include "app/launch_options.h"

#include <csignal>
#include <cstdio>

#include <fmt/core.h>

#include "app/app_settings.h"
#include "app/wiring.h"

namespace pinfall {
namespace {

constexpr int kBadUsage = 2;

constexpr std::string_view kCommonHelp =
    R"(  --data-dir DIR    where saves are kept (default: $XDG_DATA_HOME/pinfall)
  --settings FILE   a JSON file that overrides members of assets/settings.json
  --scene NAME      open bench, editor or tweaks instead of the game
  --help            show this text
  --version         show the version
)";

// False when the command line has been answered already.
bool ReadArguments(std::span<char*> arguments, LaunchOptions& options, ExtraOptions extra) {
  // `extra` is a copy, so these additions don't reach the caller's table. A common option replaces
  // a reader that the program gave under the same name.
  extra.readers["--data-dir"] = [&](const std::string& value) { options.dataFolder = value; };
  extra.readers["--settings"] = [&](const std::string& value) { options.settingsFile = value; };
  extra.readers["--scene"] = [&](const std::string& value) {
    if (!IsToolScene(value)) throw std::invalid_argument(fmt::format("there is no scene '{}'", value));
    options.scene = value;
  };
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string option = arguments[i];
    if (option == "--help") {
      fmt::print("Usage: {} [options]\n\n{}{}", Path(arguments[0]).filename().string(), extra.help,
                 kCommonHelp);
      return false;
    }
    if (option == "--version") {
      fmt::print("Pinfall {}\n", PINFALL_VERSION);
      return false;
    }
    const auto reader = extra.readers.find(option);
    if (reader == extra.readers.end()) {
      throw std::invalid_argument(fmt::format("unknown option '{}' (see --help)", option));
    }
    // The next argument is taken as the value whatever it looks like: `--scene --help` hands
    // "--help" to the scene reader, which refuses it.
    ++i;
    // The length is tested first, because after a trailing `--scene` the index is already past the
    // last argument.
    if (i == arguments.size() || *arguments[i] == '\0') {
      throw std::invalid_argument(fmt::format("{} needs a value", option));
    }
    reader->second(arguments[i]);
  }
  // The result is dropped. This load is made for its exceptions, which at this point still count
  // as bad usage and end in exit code 2.
  AppSettings::Load(options.settingsFile);
  return true;
}

}  // namespace

int RunProgram(std::span<char*> arguments, LaunchOptions& options, const ExtraOptions& extra,
               const std::function<void()>& run) {
  // A closed pipe or a file-size limit must fail a write, not end the process before it has saved.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // The exit code for an exception follows progress: 2 until the arguments and settings have been
  // read, 1 once `run` begins.
  int failure = kBadUsage;
  try {
    if (!ReadArguments(arguments, options, extra)) return EXIT_SUCCESS;
    failure = EXIT_FAILURE;
    run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pinfall: {}\n", error.what());
    return failure;
  }
}

}  // namespace pinfall
