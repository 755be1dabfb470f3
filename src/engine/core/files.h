#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pinfall {

using Path = std::filesystem::path;

// Whole-file reading and writing. Any thread.
class Files {
 public:
  // Nothing when the path is not a readable regular file.
  static std::optional<std::string> Read(const Path& path);

  // Replaces the file whole or not at all (temporary file, sync, rename), making its folder when needed.
  // A failure is reported on stderr and answered with false.
  static bool Write(const Path& path, std::string_view content);

  // `Write` for a store that must outlive damage: a spare copy is kept beside it.
  static bool WriteStore(const Path& path, std::string_view content);
  // Reads such a store. A file that `isSound` rejects is set aside under another name, and the spare copy is
  // used. Nothing when there is no file, or no sound copy.
  static std::optional<std::string> ReadStore(const Path& path,
                                              const std::function<bool(const std::string&)>& isSound);

  // True for a name that can only mean a file directly inside a folder.
  static bool IsPlainName(std::string_view name);
};

// Holds a folder against other processes for as long as it lives. Throws, with one line fit for the user,
// when another one holds it, or when the folder can't be made or written: a game there would keep nothing.
class FolderLock {
 public:
  explicit FolderLock(const Path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor = -1;
};

}  // namespace pinfall
