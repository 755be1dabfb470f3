/*
 * Writes and reads numbers and dates with a culture's marks and date order. Numbers pass through a
 * plain form with "." as the decimal mark: formatting swaps the mark in afterwards, and parsing
 * swaps it out first. Dates only choose a pattern here and leave the rest to the calendar
 * functions. The current culture is the one piece of shared state.
 */
#include "engine/core/culture.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/per_run.h"
#include "engine/core/strings.h"

namespace pinfall {
namespace {

// Atomic as a whole, so a reader never sees the marks of one culture with the date order of
// another.
PerRun<std::atomic<Culture>> current;

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes no plus sign, so one is dropped. "+-5" keeps its plus and is refused;
  // otherwise it would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // Stopping early is a failure too: "12abc" is refused, not read as 12.
  if (error != std::errc() || end != last) return {};
  return value;
}

template <class Number>
std::optional<Number> ParseDecimal(std::string_view text, char decimalMark) {
  // With a decimal comma, "1.5" must be refused before the marks are swapped, or it would pass for
  // "1,5".
  if (decimalMark != '.' && text.find('.') != std::string_view::npos) return {};
  std::string plain(text);
  std::ranges::replace(plain, decimalMark, '.');
  const auto value = ParseWhole<Number>(plain);
  // `from_chars` also accepts "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string WithMark(std::string number, char decimalMark) {
  std::ranges::replace(number, '.', decimalMark);
  return number;
}

std::string DatePattern(DateOrder order) {
  if (order == DateOrder::MonthDayYear) return "%m/%d/%Y";
  return order == DateOrder::DayMonthYear ? "%d/%m/%Y" : "%Y/%m/%d";
}

std::string DateTimePattern(DateOrder order) { return DatePattern(order) + " %H:%M:%S"; }

}  // namespace

Culture Culture::Current() { return *current; }
void Culture::SetCurrent(Culture culture) { *current = culture; }

std::string Culture::Format(float value) const { return WithMark(fmt::format("{}", value), decimalMark); }
std::string Culture::Format(double value) const { return WithMark(fmt::format("{}", value), decimalMark); }
std::string Culture::Format(LocalTime time) const {
  return FormatTime(time, DateTimePattern(dateOrder).c_str());
}

std::string Culture::FormatGrouped(double value, int decimals) const {
  std::string text = WithMark(fmt::format("{:.{}f}", value, decimals), decimalMark);
  const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
  // Works leftwards from the decimal mark, or from the end if there is none, so insertions never
  // shift a place still to be visited. "1234567.50" becomes "1234,567.50", then "1,234,567.50".
  // Counting from the first digit keeps "-123456" from becoming "-,123,456".
  for (std::size_t at = std::min(text.find(decimalMark), text.size()); at > firstDigit + 3;) {
    at -= 3;
    text.insert(at, 1, groupMark);
  }
  return text;
}

std::optional<float> Culture::ParseFloat(std::string_view text) const {
  return ParseDecimal<float>(text, decimalMark);
}

std::optional<double> Culture::ParseDouble(std::string_view text) const {
  return ParseDecimal<double>(text, decimalMark);
}

std::optional<LocalTime> Culture::ParseDate(std::string_view text) const {
  // `ParseTime` wants the whole text to match, so a date without a time fails here and is tried
  // with the shorter pattern.
  if (const auto time = ParseTime(Trim(text), DateTimePattern(dateOrder).c_str())) return time;
  return ParseTime(Trim(text), DatePattern(dateOrder).c_str());
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }

}  // namespace pinfall
