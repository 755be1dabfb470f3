#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace pinfall {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Lengths are in the units of whatever the text is drawn on.
struct TextStyle {
  // The height of an em; capitals are 0.7 of it.
  float size = 48;
  Color color;
  Color outlineColor = Color::Hex(0x22303f);
  // How far the outline reaches beyond the letters.
  float outlineWidth = 0;
  // There is no shadow while it is clear.
  Color shadowColor = kClear;
  Vec2 shadowOffset{0, -4};
  HorizontalAlign align = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // Breaks lines at the box's width, between words where it can.
  bool wrap = false;
  // Makes the text smaller until it fits the box.
  bool shrinkToFit = false;
  float lineSpacing = 1;

  bool operator==(const TextStyle&) const = default;
};

// A UTF-8 text set in lines. It understands "\n", `<size=N>…</size>` and `<color=#rrggbb>…</color>`; any
// other tag is shown as it stands. Needs no window.
class TextLayout {
 public:
  struct Glyph {
    char32_t character = 0;
    // On the baseline, from the top left of the measured size; y is negative.
    Vec2 position;
    float size = 0;
    // Set by markup.
    std::optional<Color> color;
  };

  TextLayout() = default;
  // `box` matters for wrapping and shrinking only. A side of zero sets no limit.
  TextLayout(std::string_view text, const TextStyle& style, Vec2 box = {});

  const TextStyle& Style() const { return style; }
  // Without the outline and the shadow.
  Vec2 Size() const { return size; }
  int LineCount() const { return lineCount; }
  // Below 1 when the text was shrunk.
  float Scale() const { return scale; }
  // White space has none.
  const std::vector<Glyph>& Glyphs() const { return glyphs; }
  // Where the text lies when it is aligned in a box.
  Rect BoundsIn(Rect box) const;

 private:
  TextStyle style;
  std::vector<Glyph> glyphs;
  Vec2 size;
  int lineCount = 0;
  float scale = 1;
};

// The text as a player reads it.
std::string StripMarkup(std::string_view text);

}  // namespace pinfall
