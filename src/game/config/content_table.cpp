/*
 * Checks, reads and downloads tab-separated tables. WaitForTable starts DownloadTable as a routine
 * of its own and polls it, so the wait can end while the download goes on.
 */
#include "game/config/content_table.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/routines/routine.h"
#include "game/dev/dev_tool.h"

namespace pinfall {
namespace {

constexpr int kPatienceSeconds = 10;

}  // namespace

bool HasColumns(std::string_view text, std::initializer_list<std::string_view> columns) {
  // Without a line break find gives npos, and substr then takes the whole text as the header. The
  // order of the columns does not matter.
  const std::vector<std::string> header = Split(text.substr(0, text.find('\n')), '\t');
  return std::ranges::all_of(columns, [&header](std::string_view column) {
    return std::ranges::find(header, column, Trim) != header.end();
  });
}

std::string PackagedTable(std::string_view name) {
  const std::string file = fmt::format("tables/{}.tsv", name);
  auto text = Resources::LoadText(file);
  if (!text) throw std::runtime_error(fmt::format("the asset {} is missing", file));
  return std::move(*text);
}

TableDownload TableDownload::From(std::string url, std::string debugUrl) {
  const bool debug = DevTool::UseDebugLevelUrl() && !debugUrl.empty();
  // One flag decides both fields, so an empty debug address falls back to the release one and is
  // not forced.
  return {.url = std::move(debug ? debugUrl : url), .forced = debug};
}

Routine DownloadTable(TableDownload download) {
  // Stays empty when the download throws, and `apply` is then skipped.
  std::string text;
  try {
    text = co_await TinyDownloader::DownloadText(download.url, download.forced, download.isTable);
  } catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
  }
  if (!text.empty()) download.apply(text);
}

Task<int> WaitForTable(TableDownload download) {
  const RoutineHandle running = Routines::Start(DownloadTable(std::move(download)));
  int remaining = kPatienceSeconds;
  // A download that ends during the third wait leaves 7. An answer of 0 means that all ten waits
  // were used, even if the download ended during the last.
  for (; running.IsRunning() && remaining > 0; --remaining) co_await RealSeconds(1);
  co_return remaining;
}

}  // namespace pinfall
