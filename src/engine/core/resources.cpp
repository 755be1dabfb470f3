/*
 * Finds and reads the game's files by relative name in two root folders, generated files first.
 * Every lookup by name passes `StaysInside` before it touches the disk, and the loaders build on
 * `Find`.
 */
#include "engine/core/resources.h"

#include <array>
#include <set>

#include <fmt/core.h>

namespace pinfall {
namespace {

namespace fs = std::filesystem;

// Programs are built into `bin/`, beside the files that the build makes and a link to the assets.
const std::array<Path, 2>& Roots() {
  // Drops the program's name and then its folder: `/game/bin/app` gives `/game`.
  static const Path install = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  // The order matters: `Find` takes the first match, so a generated file hides an asset of the
  // same name, and `AssetsFolder` expects the assets last.
  static const std::array roots{install / "generated", install / "assets"};
  return roots;
}

bool StaysInside(std::string_view name) {
  for (const std::string& part : Split(name, '/')) {
    if (!Files::IsPlainName(part)) return false;
  }
  return true;
}

}  // namespace

std::optional<Path> Resources::Find(std::string_view name) {
  if (!StaysInside(name)) return std::nullopt;
  for (const Path& root : Roots()) {
    std::error_code error;
    if (fs::exists(root / name, error)) return root / name;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  const auto path = Find(name);
  return path ? Files::Read(*path) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) {
  if (!StaysInside(folder)) return {};
  // The set sorts the names and merges those present in both roots.
  std::set<std::string> names;
  for (const Path& root : Roots()) {
    std::error_code error;
    // With an error code, a folder that one root lacks yields no entries instead of throwing.
    for (const auto& entry : fs::directory_iterator(root / folder, error)) {
      if (entry.is_regular_file(error)) names.insert(entry.path().filename().string());
    }
  }
  return {names.begin(), names.end()};
}

const Path& Resources::AssetsFolder() { return Roots().back(); }

Json Resources::LoadJson(std::string_view name) {
  const auto text = LoadText(name);
  if (!text) throw std::runtime_error(fmt::format("the asset {} is missing", name));
  try {
    return Json::Parse(*text);
  } catch (const JsonError& error) {
    // Puts the asset's name in front, since the parser's message gives only a position.
    throw JsonError(fmt::format("{}: {}", name, error.what()));
  }
}

}  // namespace pinfall
