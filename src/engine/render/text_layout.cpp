/*
 * Breaks marked-up text into lines and places its glyphs, shrinking the whole if it has to fit a
 * box. `Measure` turns the text into letters, `BreakLines` groups them into a block, and the
 * constructor repeats the breaking at smaller scales until the block fits. Measuring and breaking
 * work at the unshrunk size; the scale is applied only when the size and glyphs are stored. Lines
 * are views into the measured letters, which must outlive them.
 */
#include "engine/render/text_layout.h"

#include <span>

#include "engine/render/backend/font.h"
#include "engine/render/backend/markup.h"

namespace pinfall {
namespace {

using detail::Font;

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestScale = 0.2f;
// A text still fits a box that was made from its own measured size.
constexpr float kSlack = 0.01f;

// A glyph with the measurements that line breaking needs, before any shrinking. Its position stays
// unset until the final glyphs are made.
struct Letter : TextLayout::Glyph {
  float advance = 0;
  // With the letter before it.
  float kerning = 0;

  // Covers the line feed as well as the space. Blanks give no glyph, and a line may break after
  // them.
  bool IsBlank() const { return character <= ' '; }
};

struct Line {
  std::span<const Letter> letters;
  float width = 0;
  // Of its largest letter.
  float size = 0;
  // Below the top of the text.
  float baseline = 0;
};

struct Block {
  std::vector<Line> lines;
  Vec2 size;
  // Set when a word was wider than a whole line, which makes the constructor try a smaller scale.
  bool splitsWord = false;
};

std::vector<Letter> Measure(std::string_view text, float styleSize) {
  Font& font = Font::Get();
  std::vector<Letter> letters;
  for (const detail::MarkedCharacter& marked : detail::ParseMarkup(text)) {
    // Other control characters vanish here; a tab lives on as a single space.
    if (marked.character < ' ' && marked.character != '\n' && marked.character != '\t') continue;
    Letter letter{{marked.character == '\t' ? U' ' : marked.character,
                   {},
                   marked.size.value_or(styleSize),
                   marked.color}};
    if (letter.character != '\n') letter.advance = font.Advance(letter.character) * letter.size;
    if (!letters.empty() && !letters.back().IsBlank() && !letter.IsBlank()) {
      // Between letters of different sizes, the smaller one sets the kerning.
      letter.kerning = font.Kerning(letters.back().character, letter.character) *
                       std::min(letter.size, letters.back().size);
    }
    letters.push_back(letter);
  }
  return letters;
}

// How many of the letters go on the next line, before a line feed or within the width.
std::size_t LineLength(std::span<const Letter> letters, float width) {
  // Zero means that there is no place to break yet.
  std::size_t wordStart = 0;
  float pen = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].character == '\n') return i;
    pen += letters[i].advance + (i > 0 ? letters[i].kerning : 0);
    if (letters[i].IsBlank()) {
      // Blanks aren't checked against the width, so spaces at the end may hang over it.
      wordStart = i + 1;
    } else if (pen > width + kSlack && i > 0) {
      // With letters 1 wide and a width of 4, "ab cd" overflows at "d" and breaks after the space,
      // at 3. A word with no break before it is split at `i`, which is at least 1, so the caller
      // always moves on.
      return wordStart > 0 ? wordStart : i;
    }
  }
  return letters.size();
}

Block BreakLines(std::span<const Letter> letters, const TextStyle& style, float width) {
  Block block;
  // `more` is settled before a line feed is removed, so a text that ends in one gets a last, empty
  // line.
  for (bool more = !letters.empty(); more;) {
    Line line{letters.first(LineLength(letters, width))};
    letters = letters.subspan(line.letters.size());
    more = !letters.empty();
    if (more && letters.front().character == '\n') {
      letters = letters.subspan(1);
    } else if (more) {
      // The width ended this line, not a line feed. It holds at least one letter, and one that
      // isn't blank at its end means a split word.
      block.splitsWord |= !line.letters.back().IsBlank();
      while (!line.letters.empty() && line.letters.back().IsBlank()) {
        line.letters = line.letters.first(line.letters.size() - 1);
      }
    }

    line.size = line.letters.empty() ? style.size : 0;
    // Cancels the first letter's kerning, which the loop adds although its neighbour is on another
    // line.
    line.width = line.letters.empty() ? 0 : -line.letters.front().kerning;
    for (const Letter& letter : line.letters) {
      line.width += letter.kerning + letter.advance;
      line.size = std::max(line.size, letter.size);
    }
    // Capitals stand in the middle of their line, so a centred label looks centred.
    const float height = line.size * Font::kLineHeight;
    // Extra spacing goes above every line but the first: a height of 12 with a spacing of 1.5 adds
    // 6.
    const float top = block.size.y + (block.lines.empty() ? 0 : height * (style.lineSpacing - 1));
    line.baseline = top + (height + line.size * Font::kCapHeight) / 2;
    block.size = {std::max(block.size.x, line.width), top + height};
    block.lines.push_back(line);
  }
  return block;
}

// The share of the spare room that goes before the text.
float Share(HorizontalAlign align) { return static_cast<float>(align) / 2; }
float Share(VerticalAlign align) { return static_cast<float>(align) / 2; }

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) : style(style) {
  const std::vector<Letter> letters = Measure(text, style.size);
  // A side of zero or less sets no limit.
  const Vec2 room{box.x > 0 ? box.x : INFINITY, box.y > 0 ? box.y : INFINITY};
  // The lines aren't scaled yet, so the room is enlarged instead: 100 at a scale of 0.5 holds 200
  // units.
  const auto breakLines = [&] { return BreakLines(letters, style, style.wrap ? room.x / scale : INFINITY); };

  Block block = breakLines();
  // Lines are broken afresh at each step, since smaller letters may need fewer of them. The scale
  // is tested before it shrinks, so it can end just under the limit, and a text that is still too
  // big then overflows.
  while (style.shrinkToFit && scale > kSmallestScale &&
         (block.splitsWord || block.size.x * scale > room.x + kSlack ||
          block.size.y * scale > room.y + kSlack)) {
    scale *= kShrinkStep;
    block = breakLines();
  }

  size = block.size * scale;
  lineCount = static_cast<int>(block.lines.size());
  for (const Line& line : block.lines) {
    float pen = (block.size.x - line.width) * Share(style.align);
    for (const Letter& letter : line.letters) {
      // Left out for the first letter, in step with the line's width.
      if (&letter != &line.letters.front()) pen += letter.kerning;
      if (!letter.IsBlank()) {
        glyphs.push_back(
            {letter.character, Vec2{pen, -line.baseline} * scale, letter.size * scale, letter.color});
      }
      pen += letter.advance;
    }
  }
}

Rect TextLayout::BoundsIn(Rect box) const {
  const Vec2 spare = box.Size() - size;
  // Spare room may be negative: a centred text of 120 in a box of 100 sticks out by 10 on both
  // sides. The vertical share is turned round because y points up.
  const Vec2 min = box.min + spare * Vec2{Share(style.align), 1 - Share(style.verticalAlign)};
  return {min, min + size};
}

std::string StripMarkup(std::string_view text) {
  std::string plain;
  for (const detail::MarkedCharacter& marked : detail::ParseMarkup(text)) plain += marked.source;
  return plain;
}

}  // namespace pinfall
