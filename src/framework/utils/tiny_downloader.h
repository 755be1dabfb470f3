#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/per_run.h"
#include "engine/routines/task.h"

namespace pinfall {

// Fetches texts by address and keeps a copy of each, which answers for that address from then on. Copies are
// told apart by their cache name alone.
class TinyDownloader {
 public:
  static constexpr std::string_view DOWNLOADS_FOLDER = "DownloadedData";

  // Set before the first download.
  struct Settings {
    // The host of the online spreadsheets, whose addresses all end in the same file name. May be empty.
    std::string documentsHost;
    float timeoutSeconds = 60;
    // Replaces the assets' folder of shipped copies.
    Path shippedFolder;
  };
  static inline PerRun<Settings> settings;

  // A cached or shipped copy unless forced, else the network's answer. Empty when that fails, or when the
  // address is empty. Throws when the copy can't be saved. Resumes on the main thread.
  // A text that `accept` refuses counts as a failure and is not kept; it is asked on a pool thread.
  using Filter = std::function<bool(const std::string&)>;
  static Task<std::string> DownloadText(std::string url, bool forceDownload = false, Filter accept = {});

  static Path DataPath();
  // Empty when the game ships no copies.
  static Path StreamingPath();

  // The cache name: "level_tsv" for an address that ends in "/level.tsv".
  static std::string FileNameFromURL(std::string_view url);
  // Whatever is not an ASCII letter, a digit, a space, '_' or '-' becomes '_'.
  static std::string NomalizeString(std::string_view originString);

  // The local address of the newest copy, cached or else shipped. Without one: `url`, or an empty text.
  static std::string TryGetLocaLPath(std::string_view url);
  static std::string GetLocalOrEmbedPath(std::string_view fileName);
  static std::string FileToSAWebPath(std::string_view path);

  // The copy that sorts last, or an empty path. "level_tsv_old" is a copy of "level_tsv"; "level_10" is not
  // one of "level_1".
  static Path FindNewerFileByPattern(const Path& dirPath, std::string_view fileName);
  static Path FindNewerFileWithPattern(std::string_view fileName, const Path& parent = {});
  static Path FindEmbedFileName(std::string_view fileName, const Path& parent = {});

  // These throw for a name that would leave the cache folder; the first also when the write fails.
  static void SaveData2Local(std::string_view fileName, std::string_view data);
  static Path GetAbsolutePath(std::string_view fileName);
};

}  // namespace pinfall
