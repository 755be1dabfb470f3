#pragma once

#include <cstdint>

#include "engine/core/calendar.h"

namespace pinfall::sdk {

using TimeSpan = std::chrono::duration<double>;

// The SDK's clock. Any thread.
class OvTime {
 public:
  // Since 1970, in UTC.
  static std::int64_t CurrentTimeMillis();
  static std::int64_t CurrentTimeSec();
  // Since the run began. Never goes back.
  static std::int64_t CurrentTimeNano();

  // "2026-01-07".
  static std::string DateToString(LocalTime dateTime);
  // That form or the invariant culture's. Throws `OvSdkException` for any other text.
  static LocalTime StringToDate(std::string_view text);
  // The number of the day.
  static std::int64_t DateSinceEpoch(std::int64_t millis);
  // Midnight at the start of that day.
  static LocalTime DateOf(LocalTime dateTime) { return std::chrono::floor<std::chrono::days>(dateTime); }
};

}  // namespace pinfall::sdk
