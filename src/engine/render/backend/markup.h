#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace pinfall::detail {

// A character, with what the tags around it ask for.
struct MarkedCharacter {
  char32_t character = 0;
  // Its bytes in the text.
  std::string_view source;
  std::optional<float> size;
  std::optional<Color> color;
};

// Bytes that are not UTF-8 read as U+FFFD.
std::vector<MarkedCharacter> ParseMarkup(std::string_view text);

}  // namespace pinfall::detail
