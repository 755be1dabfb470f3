/*
 * Brings a folder of encrypted levels in line with its source folder in two passes: the first
 * writes the copies that differ, the second removes those whose source is gone.
 */
#include "pack/pack.h"

#include <stdexcept>
#include <vector>

#include "framework/utils/encryption.h"

namespace pinfall {
namespace {

namespace fs = std::filesystem;

std::vector<Path> FilesIn(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  // The directory iterator would throw on a missing folder.
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  return files;
}

void PackLevel(const Path& level, const Path& copy, std::string_view key) {
  const auto xml = Files::Read(level);
  if (!xml) throw std::runtime_error("can't read " + level.string());
  const std::string encrypted = Encryption::Encrypt(*xml, key);
  // A write waits for the disk, and most builds change no level.
  if (Files::Read(copy) == encrypted) return;
  if (!Files::Write(copy, encrypted)) throw std::runtime_error("can't write " + copy.string());
}

}  // namespace

void PackLevels(const Path& source, const Path& target, std::string_view key) {
  for (const Path& level : FilesIn(source, ".xml"))
    PackLevel(level, target / level.filename().replace_extension(".txt"), key);
  // The list is complete before the first removal, so the folder doesn't change while it is being
  // walked. With a missing source folder, this pass removes every `.txt` in the target.
  for (const Path& copy : FilesIn(target, ".txt")) {
    if (!fs::exists(source / copy.filename().replace_extension(".xml"))) fs::remove(copy);
  }
}

}  // namespace pinfall
