/*
 * Takes the running process's memory and age from the text files under /proc. Now() reads the
 * files, while StatusKilobytes and StartTicks only parse the text they are given. A memory figure
 * that can't be parsed comes out as 0, and so does the time when the start ticks are missing.
 */
#include "figures/figures.h"

#include <charconv>
#include <ctime>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <unistd.h>

namespace pinfall {
namespace {

constexpr double kKilobytesPerMegabyte = 1024;
// The start time is the twentieth field after the command's name.
constexpr int kStartTimeField = 20;

std::string ReadAll(const char* file) {
  std::ifstream stream(file);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

template <typename Number>
std::optional<Number> NumberAt(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return std::nullopt;
  Number number{};
  // from_chars skips no blanks, hence the search above. It stops at the first character outside
  // the number, so a trailing ` kB` does no harm.
  const auto [end, error] = std::from_chars(text.data() + begin, text.data() + text.size(), number);
  if (error != std::errc()) return std::nullopt;
  return number;
}

double Megabytes(std::string_view status, std::string_view name) {
  return StatusKilobytes(status, name).value_or(0) / kKilobytesPerMegabyte;
}

}  // namespace

std::optional<long> StatusKilobytes(std::string_view status, std::string_view name) {
  for (std::size_t at = 0; at < status.size();) {
    const std::size_t end = std::min(status.find('\n', at), status.size());
    const std::string_view line = status.substr(at, end - at);
    // The colon keeps a name from matching a longer one that begins with it, and the size test
    // keeps the index in range.
    if (line.size() > name.size() && line.starts_with(name) && line[name.size()] == ':') {
      return NumberAt<long>(line.substr(name.size() + 1));
    }
    at = end + 1;
  }
  return std::nullopt;
}

std::optional<long long> StartTicks(std::string_view stat) {
  // The command's name may hold spaces and brackets of its own.
  std::size_t at = stat.rfind(')');
  if (at == std::string_view::npos) return std::nullopt;
  // The search starts at the closing bracket, so the first pass finds the space before the first
  // field after the name, and the twentieth finds the one before the start time.
  for (int field = 0; field < kStartTimeField; ++field) {
    at = stat.find(' ', at + 1);
    if (at == std::string_view::npos) return std::nullopt;
  }
  return NumberAt<long long>(stat.substr(at + 1));
}

ProcessFigures ProcessFigures::Now() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const std::string status = ReadAll("/proc/self/status");
  ProcessFigures figures{.residentMegabytes = Megabytes(status, "VmRSS"),
                         .peakResidentMegabytes = Megabytes(status, "VmHWM")};
  if (const auto ticks = StartTicks(ReadAll("/proc/self/stat"))) {
    // Both times count from boot, so they subtract: 500000 ticks at 100 a second are 5000 s, and a
    // clock at 5000.085 s gives 85 ms.
    const double started = static_cast<double>(*ticks) / sysconf(_SC_CLK_TCK);
    figures.millisecondsSinceStart = (now.tv_sec + now.tv_nsec * 1e-9 - started) * 1000;
  }
  return figures;
}

std::string ProcessFigures::Line(std::string_view timeName) const {
  return fmt::format("{}={:.1f} resident_mb={:.1f} peak_mb={:.1f}", timeName, millisecondsSinceStart,
                     residentMegabytes, peakResidentMegabytes);
}

}  // namespace pinfall
