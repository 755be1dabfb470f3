/*
 * Converts between clock readings, day numbers and calendar text for the SDK, with one day pattern
 * shared by writing and reading.
 */
#include "sdk/data/ov_time.h"

#include <cmath>

#include "engine/core/culture.h"
#include "engine/core/time.h"
#include "sdk/core/ov_sdk_exception.h"

namespace pinfall::sdk {
namespace {

constexpr const char* kDayPattern = "%Y-%m-%d";
constexpr std::int64_t kMillisPerDay = 86'400'000;

}  // namespace

std::int64_t OvTime::CurrentTimeMillis() { return Calendar::UtcNow().time_since_epoch().count(); }
std::int64_t OvTime::CurrentTimeSec() { return CurrentTimeMillis() / 1000; }
std::int64_t OvTime::CurrentTimeNano() { return std::llround(Time::RealNow() * 1e9); }

std::string OvTime::DateToString(LocalTime dateTime) { return FormatTime(dateTime, kDayPattern); }

LocalTime OvTime::StringToDate(std::string_view text) {
  // Tried first, so that text written by `DateToString` is read back by the same pattern and the
  // culture's rules serve only as the fallback.
  if (const auto day = ParseTime(text, kDayPattern)) return *day;
  if (const auto date = Culture::Invariant().ParseDate(text)) return *date;
  throw OvSdkException("Not a date: " + std::string(text));
}

// Whole days only: 86,399,999 gives 0 and 86,400,000 gives 1.
std::int64_t OvTime::DateSinceEpoch(std::int64_t millis) { return millis / kMillisPerDay; }

}  // namespace pinfall::sdk
