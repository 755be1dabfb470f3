#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/calendar.h"

namespace pinfall {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

// How numbers and dates are written. The process locale plays no part.
struct alignas(8) Culture {
  char decimalMark = '.';
  char groupMark = ',';
  DateOrder dateOrder = DateOrder::MonthDayYear;

  // The form that files and servers use.
  static Culture Invariant() { return {}; }
  // English unless another was set. May be read from any thread.
  static Culture Current();
  static void SetCurrent(Culture culture);

  // The shortest text that reads back as the same number: "0.1", "2".
  std::string Format(float value) const;
  std::string Format(double value) const;
  // With group marks and exactly that many decimals: "1,234.50".
  std::string FormatGrouped(double value, int decimals = 0) const;
  // "01/07/2026 09:00:00", in this culture's order.
  std::string Format(LocalTime time) const;

  // An optional sign, digits with this culture's decimal mark, an optional exponent, and white space around.
  // Nothing for any other text, and for a number that is not finite.
  std::optional<float> ParseFloat(std::string_view text) const;
  std::optional<double> ParseDouble(std::string_view text) const;
  // What `Format` writes, with or without the time of day.
  std::optional<LocalTime> ParseDate(std::string_view text) const;
};

// An optional sign and digits, with white space around. Nothing when the number does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

}  // namespace pinfall
