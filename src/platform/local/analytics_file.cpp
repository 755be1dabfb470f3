/*
 * Appends analytics records to one file and keeps its size bounded. Opening trims what is already
 * stored; an append that would pass the limit opens again with half the room, so that trimming
 * stays rare.
 */
#include "platform/local/analytics_file.h"

#include <fstream>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace pinfall {
namespace {

struct Writer {
  std::ofstream stream;
  std::size_t size = 0;
  bool hasFailed = false;

  Writer() { Open(AnalyticsFile::kLargestSize); }

  // Continues after the newest whole lines that fit in `room`. The last may have been cut short by a crash.
  void Open(std::size_t room) {
    const Path path = AnalyticsFile::Location();
    const std::string stored = Files::Read(path).value_or("");
    std::string_view kept = std::string_view(stored).substr(0, stored.rfind('\n') + 1);
    // With 10 bytes kept and room for 4, the search starts at index 6; a newline at index 7 leaves
    // the 2 bytes after it.
    if (kept.size() > room) kept.remove_prefix(kept.find('\n', kept.size() - room) + 1);
    size = kept.size();
    hasFailed = size != stored.size() && !Files::Write(path, kept);
    stream = std::ofstream(path, std::ios::app | std::ios::binary);
  }
};
PerRun<Writer> writer;

}  // namespace

Path AnalyticsFile::Location() { return Application::DataFolder() / "analytics.jsonl"; }

void AnalyticsFile::Append(std::string_view backend, std::string_view name, Json::Object params) {
  const Json record = Json::Object{{"backend", backend}, {"name", name}, {"params", std::move(params)}};
  const std::string line = record.Dump() + '\n';
  if (!writer->hasFailed && writer->size + line.size() > kLargestSize) writer->Open(kLargestSize / 2);
  if (writer->hasFailed) return;

  writer->size += line.size();
  // A failure sticks, since a failed writer is never opened again: later records are dropped
  // without another alert.
  writer->hasFailed = !(writer->stream << line << std::flush);
  if (writer->hasFailed) Log::Alert(fmt::format("can't write {}", Location().string()));
}

}  // namespace pinfall
