/*
 * Checks that the analytics log drops its oldest lines to stay within its size limit, and that a
 * new run can append after a line that was cut short.
 */
#include "platform/local/analytics_file.h"

#include "support/analytics_lines.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

using AnalyticsFileTest = EngineTest;

TEST_F(AnalyticsFileTest, StaysBoundedAndKeepsTheNewestLines) {
  const std::string padding(AnalyticsFile::kLargestSize / 20, 'x');
  for (int i = 0; i < 50; ++i) {
    AnalyticsFile::Append("firebase", "event", {{"number", i}, {"padding", padding}});
    ASSERT_LE(file_size(AnalyticsFile::Location()), AnalyticsFile::kLargestSize);
  }
  const std::vector<Json> lines = AnalyticsLines("firebase");
  EXPECT_GE(lines.size(), 9u);
  // The kept lines must be the last ones without a gap: if 12 remain, they are numbered 38 to 49.
  int expected = 50 - static_cast<int>(lines.size());
  for (const Json& line : lines) EXPECT_EQ(line["params"]["number"].AsInt(), expected++);
}

TEST_F(AnalyticsFileTest, ALaterRunContinuesAfterTheLastWholeLine) {
  AnalyticsFile::Append("firebase", "first", {});
  const Path path = AnalyticsFile::Location();
  Restart();
  // Leaves half a line with no line end, as a run stopped in mid-write would.
  Files::Write(path, Files::Read(path).value() + R"({"backend":"fireb)");
  AnalyticsFile::Append("firebase", "second", {});
  EXPECT_EQ(AnalyticsLines("firebase").size(), 2u);
}

}  // namespace
}  // namespace pinfall
