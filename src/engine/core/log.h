#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace pinfall {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The engine's log. Lines go to stderr and into a bounded history for the in-game viewer. Any thread.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  static void Write(LogLevel level, std::string_view text);

  // For trouble that whoever runs the game must hear of, such as a failed save: written even while the log
  // is switched off.
  static void Alert(std::string_view text);

  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // Keeps ordinary lines off stderr; they still enter the history.
  static void SetQuiet(bool quiet);

  static std::vector<LogLine> History();
  static void ClearHistory();
  // Rises with every change of the history.
  static std::uint64_t Revision();

  // Alerts with the exception that is being handled, and counts it. Call it inside a catch block.
  static void ReportException();
  static int ExceptionCount();

 private:
  static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

// Runs a callback on behalf of the frame loop: an exception is reported, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (...) {
    Log::ReportException();
  }
}

}  // namespace pinfall
