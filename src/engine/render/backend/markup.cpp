/*
 * Splits text into characters and gives each one the size and colour of the innermost open tags.
 * At each "<" a tag is tried first; if it is not understood, the "<" and what follows are read as
 * ordinary characters. The results point into the caller's text, which must outlive them.
 */
#include "engine/render/backend/markup.h"

#include <bit>
#include <charconv>

#include "engine/core/culture.h"

namespace pinfall::detail {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr std::size_t kLongestTag = 24;

// The text must not be empty. The lead byte's leading ones give the length: e2 82 ac has three, so
// 2, 02 and 2c join into 0x20ac. A broken sequence uses up one byte only, and reading resumes at
// the next.
MarkedCharacter ReadCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = std::countl_one(lead);
  if (length == 0) return {lead, text.substr(0, 1)};
  const MarkedCharacter broken{kReplacement, text.substr(0, 1)};
  if (length == 1 || length > 4 || length > text.size()) return broken;
  char32_t character = lead & (0x7f >> length);
  for (const unsigned char byte : text.substr(1, length - 1)) {
    if (std::countl_one(byte) != 1) return broken;
    character = character << 6 | (byte & 0x3f);
  }
  return {character, text.substr(0, length)};
}

// "rrggbb" or "rrggbbaa".
std::optional<Color> ParseColor(std::string_view digits) {
  std::uint32_t value = 0;
  const char* const end = digits.data() + digits.size();
  // Stopping before the end means a character that is no hex digit. Digits of the wrong number
  // fall through to the last line.
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  if (digits.size() == 6) return Color::Hex(value);
  if (digits.size() == 8) return Color::Hex(value >> 8, (value & 0xff) / 255.0f);
  return std::nullopt;
}

// Sizes and colours are stacked apart, so tags of the two kinds may overlap without nesting.
struct OpenTags {
  std::vector<float> sizes;
  std::vector<Color> colors;

  // False for what is no tag of ours.
  bool Apply(std::string_view tag) {
    constexpr std::string_view kSize = "size=", kColor = "color=#";
    if (tag.starts_with(kSize)) {
      const auto size = Culture::Invariant().ParseFloat(tag.substr(kSize.size()));
      if (!size || *size <= 0) return false;
      sizes.push_back(*size);
    } else if (tag.starts_with(kColor)) {
      const auto color = ParseColor(tag.substr(kColor.size()));
      if (!color) return false;
      colors.push_back(*color);
    } else if (tag == "/size") {
      // A closing tag with nothing to close is still taken out of the text.
      if (!sizes.empty()) sizes.pop_back();
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else {
      return false;
    }
    return true;
  }
};

}  // namespace

std::vector<MarkedCharacter> ParseMarkup(std::string_view text) {
  std::vector<MarkedCharacter> characters;
  OpenTags open;
  while (!text.empty()) {
    if (text[0] == '<') {
      // The closing bracket must be among the first 24 bytes, counting the "<".
      const std::size_t end = text.substr(0, kLongestTag).find('>');
      if (end != std::string_view::npos && open.Apply(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
        continue;
      }
    }
    MarkedCharacter& next = characters.emplace_back(ReadCharacter(text));
    if (!open.sizes.empty()) next.size = open.sizes.back();
    if (!open.colors.empty()) next.color = open.colors.back();
    text.remove_prefix(next.source.size());
  }
  return characters;
}

}  // namespace pinfall::detail
