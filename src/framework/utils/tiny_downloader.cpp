/*
 * Answers a request for a text from a cached copy, else a shipped one, else the network, with the
 * work done on the thread pool. The cache name made from the address links the steps: it is used
 * to look for a copy, and an accepted text that did not come from the cache is saved under it if
 * the name fits. A forced download skips both lookups. Among several copies the choice goes by
 * sorted file name, not by file time.
 */
#include "framework/utils/tiny_downloader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/crypto.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/net/http.h"
#include "engine/routines/thread_pool.h"
#include "framework/utils/file_utilities.h"

namespace pinfall {
namespace {

constexpr std::size_t kDocumentIdLength = 15;

bool IsLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A Base64 name may hold '/', which puts the file in a sub-folder.
bool StaysInsideFolder(std::string_view name) {
  return std::ranges::all_of(Split(name, '/'), Files::IsPlainName);
}

bool IsCopyOf(std::string_view file, std::string_view name) {
  // A ".tmp" file is a write that was cut short.
  if (!file.starts_with(name) || file.ends_with(".meta") || file.ends_with(".tmp")) return false;
  // The sizes differ when the index is used, so it is in range. "level_tsv-2" passes for
  // "level_tsv", while "level_tsv2" belongs to another name.
  return file.size() == name.size() || !IsLetterOrDigit(file[name.size()]);
}

WebReply ReadCopy(const Path& copy) {
  auto text = Files::Read(copy);
  return text ? WebReply{.body = std::move(*text)} : WebReply{.error = "the copy can't be read"};
}

// Runs on the thread pool.
std::string Download(std::string url, bool forceDownload, const TinyDownloader::Filter& accept) {
  std::string name = TinyDownloader::FileNameFromURL(url);
  const Path cached = forceDownload ? Path() : TinyDownloader::FindNewerFileWithPattern(name);
  // When forced, `cached` is empty and so is `copy`, which sends the request to the network.
  // Otherwise a cached file wins over a shipped one.
  const Path copy = forceDownload || !cached.empty() ? cached : TinyDownloader::FindEmbedFileName(name);
  // When there is a copy, the new `url` serves only the log lines; the file is read through
  // `copy`.
  if (!copy.empty()) url = TinyDownloader::FileToSAWebPath(copy.string());

  Log::Info("[TinyDownloader] Download: {}", url);
  WebReply reply = copy.empty()
                       ? Http::Send({.url = url, .timeoutSeconds = TinyDownloader::settings->timeoutSeconds})
                       : ReadCopy(copy);
  if (!reply.IsOk()) {
    Log::Info("[TinyDownloader] Download Error: {}\n{}", reply.error, url);
    return {};
  }
  if (accept && !accept(reply.body)) {
    Log::Warning("[TinyDownloader] Refused: not the text that was asked for\n{}", url);
    // Left in the cache, it would answer for this address for ever.
    std::error_code ignored;
    if (!cached.empty()) std::filesystem::remove(cached, ignored);
    return {};
  }
  // A shipped text is saved as well, so the cache answers next time. The name is checked first
  // because `SaveData2Local` throws for an unfit one, and here the text should still be returned.
  if (cached.empty() && StaysInsideFolder(name)) TinyDownloader::SaveData2Local(name, reply.body);
  Log::Info("[TinyDownloader] Done\n{}", url);
  return std::move(reply.body);
}

}  // namespace

Task<std::string> TinyDownloader::DownloadText(std::string url, bool forceDownload, Filter accept) {
  if (url.empty()) co_return "";
  co_return co_await InBackground([=] { return Download(url, forceDownload, accept); });
}

Path TinyDownloader::DataPath() { return Application::DataFolder() / DOWNLOADS_FOLDER; }

Path TinyDownloader::StreamingPath() {
  if (!settings->shippedFolder.empty()) return settings->shippedFolder;
  return Resources::Find(DOWNLOADS_FOLDER).value_or(Path());
}

std::string TinyDownloader::FileNameFromURL(std::string_view url) {
  const std::string& host = settings->documentsHost;
  if (!host.empty() && url.find(host) != std::string_view::npos)
    return ToBase64(url.substr(url.size() - std::min(url.size(), kDocumentIdLength)));
  // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole address is used.
  return NomalizeString(url.substr(url.rfind('/') + 1));
}

std::string TinyDownloader::NomalizeString(std::string_view originString) {
  std::string normal;
  for (const char c : originString) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character. Skipping them turns a character of
    // several bytes into one '_' instead of several.
    const bool continuesCharacter = (c & 0xc0) == 0x80;
    if (!continuesCharacter) normal += IsLetterOrDigit(c) || c == ' ' || c == '-' ? c : '_';
  }
  return normal;
}

std::string TinyDownloader::TryGetLocaLPath(std::string_view url) {
  const std::string local = GetLocalOrEmbedPath(FileNameFromURL(url));
  return local.empty() ? std::string(url) : local;
}

std::string TinyDownloader::GetLocalOrEmbedPath(std::string_view fileName) {
  Path copy = FindNewerFileWithPattern(fileName);
  if (copy.empty()) copy = FindEmbedFileName(fileName);
  return copy.empty() ? "" : FileToSAWebPath(copy.string());
}

std::string TinyDownloader::FileToSAWebPath(std::string_view path) {
  // An address that already has a scheme passes unchanged, so a second call does no harm.
  return path.find("://") == std::string_view::npos ? fmt::format("file://{}", path) : std::string(path);
}

Path TinyDownloader::FindNewerFileByPattern(const Path& dirPath, std::string_view fileName) {
  if (dirPath.empty() || !StaysInsideFolder(fileName)) return {};
  const Path wanted = dirPath / fileName;
  Path newest;
  // The name may include a sub-folder, so the search lists the folder of the wanted file and
  // compares last parts: for "ab/cd" it looks in "ab" for copies of "cd".
  for (const Path& file : FileUtilities::GetFiles(wanted.parent_path(), true).value_or(std::vector<Path>())) {
    // Each match replaces the one before. With "level_tsv" and "level_tsv_old" present, the second
    // sorts later and is returned.
    if (IsCopyOf(file.filename().string(), wanted.filename().string())) newest = file;
  }
  return newest;
}

Path TinyDownloader::FindNewerFileWithPattern(std::string_view fileName, const Path& parent) {
  return FindNewerFileByPattern(DataPath() / parent, fileName);
}

Path TinyDownloader::FindEmbedFileName(std::string_view fileName, const Path& parent) {
  const Path shipped = StreamingPath();
  // Without this test an empty folder joined to `parent` could become a relative path, and the
  // search would look in the working directory.
  return shipped.empty() ? Path() : FindNewerFileByPattern(shipped / parent, fileName);
}

void TinyDownloader::SaveData2Local(std::string_view fileName, std::string_view data) {
  // `GetAbsolutePath` checks the name before anything is written: an unfit name throws
  // `invalid_argument`, a failed write `runtime_error`.
  if (!Files::Write(GetAbsolutePath(fileName), data))
    throw std::runtime_error(fmt::format("can't save the download '{}'", fileName));
}

Path TinyDownloader::GetAbsolutePath(std::string_view fileName) {
  if (!StaysInsideFolder(fileName))
    throw std::invalid_argument(fmt::format("'{}' is no cache name", fileName));
  return DataPath() / fileName;
}

}  // namespace pinfall
