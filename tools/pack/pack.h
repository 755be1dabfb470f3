#pragma once

#include <string_view>

#include "engine/core/files.h"

namespace pinfall {

// Makes `target` hold an encrypted `<id>.txt` for each `<id>.xml` in `source`, and no other `.txt`. A missing
// source folder counts as empty. Throws when a file can't be read or written.
void PackLevels(const Path& source, const Path& target, std::string_view key);

}  // namespace pinfall
