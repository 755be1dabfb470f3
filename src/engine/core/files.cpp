/*
 * Reads and replaces whole files, keeps a spare copy of important ones, and locks the save folder.
 * Each write goes to a temporary file that is synced and then renamed over the target, so a failed
 * write leaves the old content in place. Stores build on that: the main file is written first and
 * the spare second, and a reader falls back to the spare when the main file is unsound. Writers
 * share one mutex and the text of the last reported failure.
 */
#include "engine/core/files.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace pinfall {
namespace {

namespace fs = std::filesystem;

// Made and removed at once, to learn whether the data folder takes files.
constexpr const char* kWriteProbe = ".pinfall-write-check";

// Writers of one file share its temporary name, so they take turns.
std::mutex writeMutex;
// A full disk fails every save: it is reported once, and again only after a write has succeeded.
PerRun<std::string> lastFailure;

Path WithSuffix(Path path, std::string_view suffix) { return path += suffix; }
Path SpareOf(const Path& path) { return WithSuffix(path, ".spare"); }
// Must be called right after the failing call, before another one can change `errno`.
std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(const Path& path, std::string_view content) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return LastError();
  std::error_code error;
  // `write` may take only part of the content, so the loop goes on with what is left; a call
  // interrupted by a signal is repeated.
  while (!content.empty() && !error) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written >= 0) content.remove_prefix(written);
    if (written < 0 && errno != EINTR) error = LastError();
  }
  // Synced before the caller renames it, so that a crash can't leave the final name on content
  // that never reached the disk.
  if (!error && fsync(file) != 0) error = LastError();
  if (close(file) != 0 && !error) error = LastError();
  return error;
}

bool SetAside(const Path& path) {
  std::error_code error;
  Path aside = WithSuffix(path, ".damaged");
  // A rename would replace an earlier damaged copy, so a free name is sought: "save.damaged", then
  // "save.damaged2", "save.damaged3".
  for (int n = 2; fs::exists(aside, error); ++n) aside = WithSuffix(path, fmt::format(".damaged{}", n));
  fs::rename(path, aside, error);
  Log::Alert(error
                 ? fmt::format("{} is damaged and can't be set aside: {}", path.string(), error.message())
                 : fmt::format("{} is damaged; it is kept as {}", path.string(), aside.filename().string()));
  return !error;
}

}  // namespace

std::optional<std::string> Files::Read(const Path& path) {
  std::error_code error;
  // The error code overload keeps a bad path from throwing, and folders are refused here. An empty
  // file still gives an empty string, not nothing.
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

bool Files::Write(const Path& path, std::string_view content) {
  std::string& reported = *lastFailure;
  const std::scoped_lock lock(writeMutex);
  // In the same folder as the target, because a rename can't cross file systems.
  const Path temporary = WithSuffix(path, ".tmp");
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (!error) error = WriteAndSync(temporary, content);
  if (!error) fs::rename(temporary, path, error);
  if (!error) {
    reported.clear();
    return true;
  }
  // The message is built before the clean-up below reuses `error`.
  const std::string failure = fmt::format("can't write {}: {}", path.string(), error.message());
  // The same message twice in a row is logged once; a different path or reason is logged at once.
  if (std::exchange(reported, failure) != failure) Log::Alert(failure);
  fs::remove(temporary, error);
  return false;
}

bool Files::WriteStore(const Path& path, std::string_view content) {
  // The spare is touched only after the main file is in place, so a failed save leaves the earlier
  // spare alone. The result speaks for the main file only.
  if (!Write(path, content)) return false;
  Write(SpareOf(path), content);
  return true;
}

std::optional<std::string> Files::ReadStore(const Path& path,
                                            const std::function<bool(const std::string&)>& isSound) {
  std::error_code error;
  // A missing main file means a fresh start, even if a spare exists.
  if (!fs::exists(path, error)) return std::nullopt;
  auto content = Read(path);
  if (content && isSound(*content)) return content;

  // If the damaged file can't be moved, it is left where it is and the spare is only read, not
  // written over it.
  const bool isAside = SetAside(path);
  content = Read(SpareOf(path));
  if (!content || !isSound(*content)) return std::nullopt;
  // Restored now: a missing file would read as a fresh start if the game ended before its next save.
  if (isAside) Write(path, *content);
  return content;
}

bool Files::IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

FolderLock::FolderLock(const Path& folder) {
  const auto refuse = [&folder](std::error_code error) {
    return std::runtime_error(fmt::format("can't keep saves in {}: {}", folder.string(), error.message()));
  };
  std::error_code error;
  fs::create_directories(folder, error);
  descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A failure to make the folder is the likelier cause, so it is reported in preference to the
  // failed open.
  if (descriptor < 0) throw refuse(error ? error : LastError());
  // Doesn't wait for the lock. The destructor doesn't run when a constructor throws, so each
  // refusal from here on closes the descriptor itself.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw std::runtime_error(fmt::format("another copy of the game is using {}", folder.string()));
  }
  // A read-only disk, or a folder that is not ours, lets the game play on and keep nothing.
  const int probe = openat(descriptor, kWriteProbe, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (probe < 0) {
    // Read before `close`, which may change `errno`.
    error = LastError();
    close(descriptor);
    throw refuse(error);
  }
  close(probe);
  unlinkat(descriptor, kWriteProbe, 0);
}

FolderLock::~FolderLock() {
  // Closing the descriptor releases the lock; the system does the same if the process dies.
  if (descriptor >= 0) close(descriptor);
}

}  // namespace pinfall
