/*
 * Reads and writes text files below a folder that is looked up once a run. Reads, writes and
 * deletion all go through GetFilePath, which also makes the folder, and appending goes through
 * Save.
 */
#include "sdk/data/ov_file.h"

#include "engine/core/application.h"
#include "engine/core/per_run.h"

namespace pinfall::sdk {
namespace {

struct Folder {
  Path path = Application::DataFolder();
};
PerRun<Folder> persistentFolder;

}  // namespace

void OvFile::OnStart() { PersistentDataPath(); }
const Path& OvFile::PersistentDataPath() { return persistentFolder->path; }

Path OvFile::GetFilePath() const {
  const Path path =
      PersistentDataPath() / "data" / (fileName.ends_with(".txt") ? fileName : fileName + ".txt");
  // Passing an error code keeps a failure to make the folder from throwing here.
  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(path.parent_path(), reportedByTheWrite);
  return path;
}

void OvFile::Save(std::string_view data) const { Files::WriteStore(GetFilePath(), data); }
// Loads the whole file and writes it anew, so the cost grows with its size. An absent file counts
// as empty.
void OvFile::Append(std::string_view data) const { Save(Load().value_or("").append(data)); }

std::optional<std::string> OvFile::Load() const { return Files::Read(GetFilePath()); }

std::optional<std::string> OvFile::LoadSound(const std::function<bool(const std::string&)>& isSound) const {
  return Files::ReadStore(GetFilePath(), isSound);
}

void OvFile::Delete() const { std::filesystem::remove(GetFilePath()); }

}  // namespace pinfall::sdk
