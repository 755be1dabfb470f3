/*
 * Checks how a process's memory and start time are read from the status and stat texts of Linux,
 * first on fixed samples and then on the running test itself.
 */
#include "figures/figures.h"

#include <gtest/gtest.h>

namespace pinfall {
namespace {

constexpr std::string_view kStatus =
    "Name:\tpinfall\nVmPeak:\t  300 kB\nVmHWM:\t    9876 kB\nVmRSS:\t    1234 kB\nRssAnon:\t 1000 kB\n";

TEST(ProcessFigures, ReadsTheNamedLineOfTheStatus) {
  const struct {
    std::string_view name;
    std::optional<long> kilobytes;
  } cases[] = {
      {"VmRSS", 1234},
      {"VmHWM", 9876},
      // Only the whole name counts, not a line that begins with it.
      {"Vm", std::nullopt},
      {"Rss", std::nullopt},
      {"VmSwap", std::nullopt},
      {"Name", std::nullopt},
  };
  for (const auto& [name, kilobytes] : cases) EXPECT_EQ(StatusKilobytes(kStatus, name), kilobytes) << name;
}

// The command name stands in parentheses and may hold blanks and parentheses too, so the fields
// can be counted only from the last closing one. With S as the first, 556677 is the twentieth. Too
// few fields, or no parenthesis at all, give no value.
TEST(ProcessFigures, FindsTheStartTimePastAnyCommandName) {
  const std::string_view fields = " S 1 7 7 0 -1 4194560 900 0 0 0 12 3 0 0 20 0 4 0 556677 31000000 2000";
  const struct {
    std::string stat;
    std::optional<long long> ticks;
  } cases[] = {
      {"4321 (pinfall)" + std::string(fields), 556677},
      {"4321 (a (b) c)" + std::string(fields), 556677},
      {"4321 (pinfall) S 1 7", std::nullopt},
      {"4321 pinfall", std::nullopt},
  };
  for (const auto& [stat, ticks] : cases) EXPECT_EQ(StartTicks(stat), ticks) << stat;
}

TEST(ProcessFigures, MeasuresThisProcess) {
  const ProcessFigures figures = ProcessFigures::Now();
  EXPECT_GT(figures.millisecondsSinceStart, 0);
  EXPECT_GT(figures.residentMegabytes, 0);
  EXPECT_GE(figures.peakResidentMegabytes, figures.residentMegabytes);
  // Figures are written with one decimal, so 61.24 becomes 61.2, and the peak that is not set here
  // comes out as 0.0.
  const ProcessFigures written{.millisecondsSinceStart = 85, .residentMegabytes = 61.24};
  EXPECT_EQ(written.Line("first_frame_ms"), "first_frame_ms=85.0 resident_mb=61.2 peak_mb=0.0");
}

}  // namespace
}  // namespace pinfall
