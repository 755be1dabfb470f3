/*
 * Tells the date, from the host's clock or from an origin that was set, and converts, prints and
 * parses times. A LocalTime is treated as a clock face counted as if in UTC, so the UTC functions
 * can take it apart without a zone shift; the host's zone comes in only in ToLocal and ToUtc.
 */
#include "engine/core/calendar.h"

#include <array>
#include <cmath>
#include <ctime>

#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace pinfall {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// The date at real time 0, once the calendar is detached from the host.
struct Origin {
  std::atomic<bool> isSet = false;
  std::atomic<UtcTime> date;
};
PerRun<Origin> origin;

milliseconds SinceOrigin() { return milliseconds(std::llround(Time::RealNow() * 1000)); }

// Rounds down and not towards zero, so -1 ms belongs to second -1.
std::time_t WholeSeconds(milliseconds sinceEpoch) { return std::chrono::floor<seconds>(sinceEpoch).count(); }

std::tm Fields(LocalTime time) {
  const std::time_t whole = WholeSeconds(time.time_since_epoch());
  std::tm fields{};
  gmtime_r(&whole, &fields);
  return fields;
}

}  // namespace

UtcTime Calendar::UtcNow() {
  if (origin->isSet) return origin->date.load() + SinceOrigin();
  return std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
}

void Calendar::SetNow(UtcTime now) {
  // Set at real time 5 s and read at 8 s, the calendar gives `now` plus 3 s. The date is stored
  // before the flag, so a thread that sees the flag finds the date too.
  origin->date = now - SinceOrigin();
  origin->isSet = true;
}

LocalTime Calendar::ToLocal(UtcTime time) {
  const std::time_t whole = WholeSeconds(time.time_since_epoch());
  std::tm fields{};
  localtime_r(&whole, &fields);
  // The offset is the one in force at that moment: 7200 turns 12:00 UTC into 14:00.
  return ClockFace(time) + seconds(fields.tm_gmtoff);
}

UtcTime Calendar::ToUtc(LocalTime time) {
  std::tm fields = Fields(time);
  // Lets mktime find out whether summer time holds; the 0 left by gmtime_r would claim that it
  // doesn't.
  fields.tm_isdst = -1;
  // The fields stop at whole seconds, so the rest is added back.
  return UtcTime(seconds(std::mktime(&fields))) + (time - std::chrono::floor<seconds>(time));
}

std::string FormatTime(LocalTime time, const char* pattern) {
  const std::tm fields = Fields(time);
  std::array<char, 128> text{};
  // strftime answers 0 when the text doesn't fit, which gives an empty string.
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

std::optional<LocalTime> ParseTime(std::string_view text, const char* pattern) {
  const std::string terminated(text);
  // What the pattern leaves out stays at midnight on 1 January 1970.
  std::tm fields{.tm_mday = 1, .tm_year = 70};
  if (strptime(terminated.c_str(), pattern, &fields) != terminated.c_str() + terminated.size()) return {};
  // Catches days such as 31 April, which timegm would turn into 1 May.
  const auto date = std::chrono::year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
  if (!date.ok()) return {};
  return LocalTime(seconds(timegm(&fields)));
}

}  // namespace pinfall
