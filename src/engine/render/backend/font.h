#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/backend/distance_field.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name for its font

namespace pinfall::detail {

// The one typeface. Lengths are in ems. Main thread only.
class Font {
 public:
  static constexpr float kCapHeight = 0.7f;
  static constexpr float kLineHeight = 1.2f;
  // How far beyond a letter its shape is known.
  static constexpr float kWidestOutline = 0.25f;

  // A letter's shape at any size.
  struct Shape {
    DistanceField field;
    float samplesPerEm = 1;
    // The pen's place on the baseline, in samples from the top left.
    Vec2 pen;
  };

  // Throws when the font's file is missing.
  static Font& Get();
  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  float Advance(char32_t character);
  float Kerning(char32_t left, char32_t right);
  const Shape& ShapeOf(char32_t character);

 private:
  float Measure(std::u32string_view text) const;

  // The library works in whole pixels, so measuring needs a far larger size than drawing.
  _TTF_Font* measuring = nullptr;
  _TTF_Font* drawing = nullptr;
  std::unordered_map<char32_t, float> advances;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
  std::unordered_map<char32_t, Shape> shapes;
};

}  // namespace pinfall::detail
