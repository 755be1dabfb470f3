#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/record_json.h"

namespace pinfall {

// The files that ship with the game, named by their path inside `assets/`: "config/boosters.json". What the
// build makes (sounds, encrypted levels) is found the same way. Any thread.
class Resources {
 public:
  // Nothing for a name that does not exist or would lead out of the assets.
  static std::optional<Path> Find(std::string_view name);
  static std::optional<std::string> LoadText(std::string_view name);
  // The sorted names of the files directly inside a folder, without the folder.
  static std::vector<std::string> List(std::string_view folder);
  // The application's folder of assets, for design tools that write into it.
  static const Path& AssetsFolder();

  // For content that the game can't run without: throws when it is missing or malformed.
  static Json LoadJson(std::string_view name);
  template <class T>
  static T Load(std::string_view name) {
    return FromJson<T>(LoadJson(name));
  }
};

}  // namespace pinfall
