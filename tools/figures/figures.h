#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pinfall {

// What a program has cost so far, as the system counts it, so that the same code measures any program.
struct ProcessFigures {
  // Since the process began, loading its libraries included. Counted in the system's ticks of 10 ms.
  double millisecondsSinceStart = 0;
  double residentMegabytes = 0;
  double peakResidentMegabytes = 0;

  static ProcessFigures Now();
  // One line, as `first_frame_ms=85.0 resident_mb=61.2 peak_mb=70.3`.
  std::string Line(std::string_view timeName) const;
};

// In kilobytes, from the text of /proc/PID/status: the figure of a line such as `VmRSS:   1234 kB`.
std::optional<long> StatusKilobytes(std::string_view status, std::string_view name);
// In clock ticks since the machine booted, from the text of /proc/PID/stat.
std::optional<long long> StartTicks(std::string_view stat);

}  // namespace pinfall
