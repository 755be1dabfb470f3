/*
 * Reads, writes, lists and deletes files, passing nearly every path through one resolver that puts
 * it below the data folder unless it is absolute. Loading and saving never apply the encoding: a
 * caller that wants it encodes before a save and decodes after a load.
 */
#include "framework/utils/file_utilities.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "framework/utils/encryption.h"

namespace pinfall {
namespace {

namespace fs = std::filesystem;

// An empty path stays empty, because joined to the data folder it would name that folder itself.
Path Resolve(const Path& path, bool isAbsolutePath) {
  return isAbsolutePath || path.empty() ? path : FileUtilities::GetWritablePath(path);
}

}  // namespace

std::string FileUtilities::EncodeData(std::string_view rawText) {
  if (!encoding->IS_ENCYPT_GAME) return std::string(rawText);
  return Encryption::Encrypt(rawText, encoding->ENCYPT_GAME_KEY);
}

std::string FileUtilities::DecodeData(std::string_view encodeText) {
  if (!encoding->IS_ENCYPT_GAME) return std::string(encodeText);
  bool isDecrypted = false;
  // `Decrypt` answers a failure with an empty text, so the flag is needed to tell that from an
  // encrypted empty text.
  const std::string plain =
      Encryption::Decrypt(encodeText, encoding->ENCYPT_GAME_KEY, [&](bool ok) { isDecrypted = ok; });
  return isDecrypted ? plain : std::string(encodeText);
}

Path FileUtilities::GetWritableFolder() { return Application::DataFolder(); }

Path FileUtilities::GetWritablePath(const Path& relativeFilePath) {
  // Joining a path that has a root would replace the data folder. Without its root, "/a/b" lands
  // in "a/b" below it.
  return GetWritableFolder() / relativeFilePath.relative_path();
}

void FileUtilities::CreateDirectory(const Path& folder, bool replace) {
  // An empty path or a bare root would resolve to the data folder, which `replace` would then
  // delete whole.
  if (folder.relative_path().empty()) return;
  if (replace) fs::remove_all(GetWritablePath(folder));
  fs::create_directories(GetWritablePath(folder));
}

std::optional<std::string> FileUtilities::LoadFile(const Path& filePath, bool isAbsolutePath) {
  return Files::Read(Resolve(filePath, isAbsolutePath));
}

std::optional<std::vector<std::string>> FileUtilities::LoadTextFile(const Path& filePath,
                                                                    bool isAbsolutePath) {
  const auto text = LoadFile(filePath, isAbsolutePath);
  if (!text) return std::nullopt;
  std::vector<std::string> lines = Split(ReplaceAll(*text, "\r\n", "\n"), '\n');
  // A final line break leaves an empty last piece: "a\nb\n" splits into "a", "b" and "", and two
  // lines remain. Only one piece goes, so a blank line before the end is kept.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::optional<std::vector<Path>> FileUtilities::GetFiles(const Path& directoryPath, bool isAbsolutePath) {
  std::error_code error;
  const fs::directory_iterator entries(Resolve(directoryPath, isAbsolutePath), error);
  if (error) return std::nullopt;
  std::vector<Path> files;
  for (const fs::directory_entry& entry : entries) {
    if (entry.is_regular_file(error)) files.push_back(entry.path());
  }
  // Directory iteration has no set order, and the downloader's choice of the last match relies on
  // this one.
  std::ranges::sort(files);
  return files;
}

bool FileUtilities::IsFileExist(const Path& filePath, bool isAbsolutePath) {
  const Path path = Resolve(filePath, isAbsolutePath);
  std::error_code error;
  // A failure here is ignored, as the check below then answers false.
  fs::create_directories(path.parent_path(), error);
  return fs::is_regular_file(path, error);
}

std::optional<Path> FileUtilities::SaveFile(std::string_view bytes, const Path& filePath,
                                            bool isAbsolutePath) {
  const Path path = Resolve(filePath, isAbsolutePath);
  if (path.empty() || !Files::Write(path, bytes)) return std::nullopt;
  return path;
}

std::optional<Path> FileUtilities::SaveTextFile(std::string_view text, const Path& filePath,
                                                bool isAbsolutePath, bool isSaveResource) {
  if (isSaveResource && !filePath.empty()) SaveFileToResource(text, filePath);
  return SaveFile(text, filePath, isAbsolutePath);
}

std::optional<Path> FileUtilities::SaveFileOtherThread(std::string_view bytes, const Path& filePath) {
  return SaveFile(bytes, filePath, true);
}

void FileUtilities::SaveFileToResource(std::string_view data, const Path& path) {
  const Path& folder = applicationFolder->empty() ? Resources::AssetsFolder() : *applicationFolder;
  SaveFile(data, folder / "Resources" / path.relative_path(), true);
}

bool FileUtilities::DeleteFile(const Path& filePath, bool isAbsolutePath) {
  const Path path = Resolve(filePath, isAbsolutePath);
  std::error_code error;
  // The test comes first because `remove` would also delete an empty folder.
  return fs::is_regular_file(path, error) && fs::remove(path, error);
}

}  // namespace pinfall
