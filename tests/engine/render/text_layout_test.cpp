/*
 * Checks how text with markup becomes placed glyphs: which tags are stripped, how sizes and
 * colours nest, where lines break, how text shrinks to its box and how it is aligned. The layouts
 * are built directly from text, style and box, without drawing, and expected widths are measured
 * with the same font through WidthOf.
 */
#include "engine/render/text_layout.h"

#include "support/engine_test.h"

namespace pinfall {
namespace {

using TextLayoutTest = EngineTest;

float WidthOf(std::string_view text) { return TextLayout(text, {}).Size().x; }

TEST_F(TextLayoutTest, StripsOnlyTheTagsThatItKnows) {
  // An unknown tag, a bad value and an unfinished tag stay as plain text, but a closing size tag
  // goes even when nothing was opened.
  for (const auto& [text, plain] : {std::pair{"LV <size=80>12</size>", "LV 12"},
                                    {"<color=#ff5d5d>é<size=9.5>×</color>", "é×"},
                                    {"a < b <b>c</size>", "a < b <b>c"},
                                    {"<size=big><size=-1><color=#12>", "<size=big><size=-1><color=#12>"},
                                    {"<size=", "<size="}}) {
    EXPECT_EQ(StripMarkup(text), plain);
  }
}

TEST_F(TextLayoutTest, MarkupNestsAndBrokenBytesAreReplaced) {
  // Each closing tag brings back the size before it: 20, 90, 20, then the style's 40. The text
  // ends in the first two bytes of a three-byte character, and each becomes a replacement
  // character.
  const TextLayout layout("<size=20>é<size=90><color=#ff0000>b</color></size>c</size>\xe2\x82", {.size = 40});
  std::u32string characters;
  std::vector<float> sizes;
  for (const auto& glyph : layout.Glyphs()) {
    characters += glyph.character;
    sizes.push_back(glyph.size);
    EXPECT_EQ(glyph.color.has_value(), glyph.character == 'b');
    EXPECT_EQ(glyph.position.y, layout.Glyphs()[0].position.y);
  }
  EXPECT_TRUE(characters == U"ébc\ufffd\ufffd");
  EXPECT_EQ(sizes, (std::vector<float>{20, 90, 20, 40, 40}));
}

TEST_F(TextLayoutTest, KernsPairs) { EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1); }

TEST_F(TextLayoutTest, BreaksAtLineFeedsThenSpacesThenAnywhere) {
  const float width = WidthOf("one two");
  // The spaces at a break take up no line of their own. A final line feed does open another line,
  // which makes four with the empty one in the middle.
  for (const auto& [text, lines] :
       {std::pair{"", 0}, {"one two", 1}, {"one two   one two", 2}, {"a\n\nb\n", 4}, {"onetwoonetwo", 2}}) {
    const TextLayout layout(text, {.wrap = true}, {width, 0});
    EXPECT_EQ(layout.LineCount(), lines) << text;
    EXPECT_LE(layout.Size().x, width + 0.1f) << text;
  }
  EXPECT_EQ(TextLayout("one two one two", {}, {width, 0}).LineCount(), 1);
  // No letter fits into a width of 1, yet each line still takes one, so breaking always comes to
  // an end.
  EXPECT_EQ(TextLayout("abc", {.wrap = true}, {1, 0}).LineCount(), 3);
}

TEST_F(TextLayoutTest, ShrinksNoFurtherThanItMustAndKeepsWordsWhole) {
  EXPECT_EQ(TextLayout("fits", {.shrinkToFit = true}, {500, 100}).Scale(), 1);
  // The box is high enough to break the word over several lines, but it must shrink instead, and
  // only until it just fills the width.
  const TextLayout word("Congratulations", {.wrap = true, .shrinkToFit = true}, {200, 500});
  EXPECT_EQ(word.LineCount(), 1);
  EXPECT_NEAR(word.Size().x, 195, 5);
  EXPECT_LE(TextLayout("a\nb\nc", {.shrinkToFit = true}, {200, 100}).Size().y, 100);
}

TEST_F(TextLayoutTest, AlignsLinesAndTheBlock) {
  const TextLayout layout("long line\nx",
                          {.align = HorizontalAlign::Right, .verticalAlign = VerticalAlign::Top});
  EXPECT_NEAR(Distance(layout.BoundsIn({{0, 0}, {500, 300}}).max, {500, 300}), 0, 1e-3);
  EXPECT_NEAR(layout.Glyphs().back().position.x, layout.Size().x - WidthOf("x"), 1e-3);
}

}  // namespace
}  // namespace pinfall
