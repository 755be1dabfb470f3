#pragma once

#include <cstdlib>

#include "engine/core/files.h"

namespace pinfall {

// An empty folder that is removed with this object.
struct TempFolder {
  TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "pinfall-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("can't make a temporary folder");
    path = name;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  Path path;
};

}  // namespace pinfall
