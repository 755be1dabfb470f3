/*
 * Runs the driver as a program that talks over standard input and output. The flag readers fill
 * one DriverOptions, Serve builds the Driver from it, and each input line then gets one line of
 * JSON back.
 */
#include <iostream>

#include "drive/commands.h"
#include "engine/core/culture.h"

namespace pinfall {
namespace {

constexpr int kLargestSide = 8192;

// The readers keep a reference to options, so it has to outlive the flags returned here.
ExtraOptions DriverFlags(DriverOptions& options) {
  ExtraOptions flags;
  flags.help = R"(Reads one command a line and answers each with a line of JSON: see docs/testing.md.

  --seed N          the seed of every random source (default: 0)
  --now DATE        the local time at the start, as 2026-01-07T09:00:00
  --size WxH        the size of screenshots (default: 540x960)
)";
  flags.readers["--seed"] = [&options](const std::string& value) {
    options.seed = ParseInt64(value);
    if (!options.seed) throw std::invalid_argument("--seed needs a whole number");
  };
  flags.readers["--now"] = [&options](const std::string& value) {
    const auto now = ParseTime(value, "%Y-%m-%dT%H:%M:%S");
    if (!now) throw std::invalid_argument("--now needs a date such as 2026-01-07T09:00:00");
    // The date is given in local time, but the options hold UTC.
    options.now = Calendar::ToUtc(*now);
  };
  flags.readers["--size"] = [&options](const std::string& value) {
    const auto sides = Split(value, 'x');
    options.width = ParseInt(sides.front()).value_or(0);
    options.height = ParseInt(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    // A lone "540" is both front and back, so only the count of parts rejects it. A side that
    // isn't a number became 0 and fails the lower limit.
    if (sides.size() != 2 || shorter < 1 || longer > kLargestSide) {
      throw std::invalid_argument("--size needs a size such as 540x960");
    }
  };
  return flags;
}

void Serve(const DriverOptions& options) {
  Driver driver(options);
  // Checks for a quit before reading, so the loop ends right after that command without waiting
  // for another line.
  for (std::string line; !Application::IsQuitRequested() && std::getline(std::cin, line);) {
    // Flushed each time, because a caller on a pipe may wait for the answer before it sends the
    // next command.
    std::cout << RunCommand(driver, line).Dump() << '\n' << std::flush;
  }
}

}  // namespace
}  // namespace pinfall

int main(int argc, char** argv) {
  using namespace pinfall;
  DriverOptions options;
  // The lambda captures options by reference, so Serve sees what the flag readers have stored by
  // the time it is called.
  return RunProgram({argv, argv + argc}, options, DriverFlags(options), [&] { Serve(options); });
}
