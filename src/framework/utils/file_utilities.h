#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/per_run.h"

namespace pinfall {

// Files in the data folder. A path is relative to that folder unless `isAbsolutePath` is set; an empty path
// names nothing.
class FileUtilities {
 public:
  struct Encoding {
    // The setting `fileKey`.
    std::string ENCYPT_GAME_KEY;
    bool IS_ENCYPT_GAME = true;
  };
  static inline PerRun<Encoding> encoding;
  // Replaces the application's folder, which is that of its assets.
  static inline PerRun<Path> applicationFolder;

  static std::string EncodeData(std::string_view rawText);
  // A text that does not decrypt is answered unchanged.
  static std::string DecodeData(std::string_view encodeText);

  static Path GetWritableFolder();
  static Path GetWritablePath(const Path& relativeFilePath);
  // With `replace`, an existing folder loses its contents.
  static void CreateDirectory(const Path& folder, bool replace = false);

  static std::optional<std::string> LoadFile(const Path& filePath, bool isAbsolutePath = false);
  static std::optional<std::vector<std::string>> LoadTextFile(const Path& filePath,
                                                              bool isAbsolutePath = false);
  // Sorted, and without sub-folders. Nothing when the folder is missing.
  static std::optional<std::vector<Path>> GetFiles(const Path& directoryPath, bool isAbsolutePath = false);
  // Creates the file's folder when that is missing.
  static bool IsFileExist(const Path& filePath, bool isAbsolutePath = false);

  // These answer with the full path, or with nothing when no file was written.
  static std::optional<Path> SaveFile(std::string_view bytes, const Path& filePath,
                                      bool isAbsolutePath = false);
  static std::optional<Path> SaveTextFile(std::string_view text, const Path& filePath,
                                          bool isAbsolutePath = false, bool isSaveResource = false);
  static std::optional<Path> SaveFileOtherThread(std::string_view bytes, const Path& filePath);
  // Into the application's "Resources", not the data folder: for design tools, whose files ship.
  static void SaveFileToResource(std::string_view data, const Path& path);

  static bool DeleteFile(const Path& filePath, bool isAbsolutePath = false);
};

}  // namespace pinfall
