/*
 * Filters log lines, keeps them in a bounded history and prints them to stderr. Ordinary lines go
 * through `Write`, which obeys the enabled and quiet flags; `Alert` calls the same two helpers but
 * looks at neither flag. The mutex guards the history alone, while the flags and counters are
 * atomics that are read without it.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <deque>
#include <exception>

#include "engine/core/per_run.h"

namespace pinfall {
namespace {

constexpr std::size_t kHistoryLines = 1000;
constexpr std::size_t kHistoryLineLength = 4000;

struct LogState {
  std::mutex mutex;
  std::deque<LogLine> history;
  std::atomic<std::uint64_t> revision = 0;
  std::atomic<bool> enabled = true;
  std::atomic<bool> quiet = false;
  std::atomic<int> exceptions = 0;
};
PerRun<LogState> state;

void Remember(LogLevel level, std::string_view text) {
  const std::scoped_lock lock(state->mutex);
  // At 1000 lines the oldest one makes room. A line is cut to 4000 bytes here, but `Print` still
  // gets the whole text.
  if (state->history.size() == kHistoryLines) state->history.pop_front();
  state->history.push_back({level, std::string(text.substr(0, kHistoryLineLength))});
  ++state->revision;
}

void Print(std::string_view prefix, std::string_view text) {
  // The line is put together first so that it goes out in a single write, not as separate pieces.
  const std::string line = fmt::format("{}{}\n", prefix, text);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Checked before formatting, so a disabled log does not pay for building the text.
  if (IsEnabled()) Write(level, fmt::vformat(format, args));
}

void Log::Write(LogLevel level, std::string_view text) {
  if (!IsEnabled()) return;
  Remember(level, text);
  if (state->quiet) return;
  Print(level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ", text);
}

void Log::Alert(std::string_view text) {
  Remember(LogLevel::Error, text);
  Print("pinfall: ", text);
}

void Log::SetEnabled(bool enabled) { state->enabled = enabled; }
bool Log::IsEnabled() { return state->enabled; }
void Log::SetQuiet(bool quiet) { state->quiet = quiet; }

std::vector<LogLine> Log::History() {
  const std::scoped_lock lock(state->mutex);
  return {state->history.begin(), state->history.end()};
}

void Log::ClearHistory() {
  const std::scoped_lock lock(state->mutex);
  state->history.clear();
  ++state->revision;
}

std::uint64_t Log::Revision() { return state->revision; }

void Log::ReportException() {
  ++state->exceptions;
  try {
    // Throws the current exception again to learn its type. With none being handled, this would
    // end the program.
    throw;
  } catch (const std::exception& error) {
    Alert(fmt::format("exception: {}", error.what()));
  } catch (...) {
    Alert("exception of an unknown type");
  }
}

int Log::ExceptionCount() { return state->exceptions; }

}  // namespace pinfall
