#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace pinfall {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// The date and the time of day. Any thread.
class Calendar {
 public:
  static UtcTime UtcNow();
  static LocalTime LocalNow() { return ToLocal(UtcNow()); }

  // By the host's time zone.
  static LocalTime ToLocal(UtcTime time);
  static UtcTime ToUtc(LocalTime time);

  // Detaches the calendar from the host's clock: it reads `now`, and moves on with `Time::RealNow`.
  static void SetNow(UtcTime now);
};

// The same clock face without its zone, for writing a UTC time with `FormatTime`.
inline LocalTime ClockFace(UtcTime time) { return LocalTime(time.time_since_epoch()); }

// Patterns are those of `strftime`, in English: "%Y-%m-%d %H:%M:%S".
std::string FormatTime(LocalTime time, const char* pattern);
// Nothing unless the whole text matches and names a real date.
std::optional<LocalTime> ParseTime(std::string_view text, const char* pattern);

}  // namespace pinfall
