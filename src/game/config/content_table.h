#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/utils/tiny_downloader.h"
#include "framework/utils/tiny_reader.h"

// What the level, room and weekly tables have in common.

namespace pinfall {

// Whether the first line names all of these columns, as a web page in a table's place does not.
bool HasColumns(std::string_view text, std::initializer_list<std::string_view> columns);

template <RecordType Row>
std::vector<Row> ReadRows(std::string_view text) {
  return TinyReader::Load<Row>(text, '\t').value_or(std::vector<Row>());
}

// The text of `tables/<name>.tsv`. Throws when it is missing.
std::string PackagedTable(std::string_view name);

struct TableDownload {
  std::string url;
  bool forced = false;
  // Asked on a pool thread. A text that it refuses is neither applied nor cached.
  TinyDownloader::Filter isTable;
  // Runs on the main thread, so that no reader sees a table half built.
  std::function<void(const std::string&)> apply;

  // The debug address, past the cache, when there is one and the developer switch asks for it.
  static TableDownload From(std::string url, std::string debugUrl);
};

// Ends when the download has; a failure leaves the table as it was.
Routine DownloadTable(TableDownload download);
// Starts the download, which goes on by itself, and looks once a second whether it has ended. Answers with
// what is left of its 10 s of patience.
Task<int> WaitForTable(TableDownload download);

}  // namespace pinfall
