#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/render/text_layout.h"
#include "engine/ui/ui_rect.h"

namespace pinfall {

struct Palette {
  static constexpr Color kInk = Color::Hex(0x22303f);
  // For secondary text on cream.
  static constexpr Color kSoftInk = Color::Hex(0x8a6a45);
  static constexpr Color kCream = Color::Hex(0xfff8e8);
  static constexpr Color kFrame = Color::Hex(0xe5b06a);
  // Behind white text on any background.
  static constexpr Color kShade = Color::Hex(0x14202c, 0.6f);
  static constexpr Color kDimmer = Color::Hex(0x0a141e, 0.78f);

  static constexpr Color kRed = Color::Hex(0xff5d5d);
  static constexpr Color kOrange = Color::Hex(0xff9f43);
  static constexpr Color kYellow = Color::Hex(0xffc233);
  static constexpr Color kGreen = Color::Hex(0x39c46a);
  static constexpr Color kLime = Color::Hex(0x7ddf64);
  static constexpr Color kTeal = Color::Hex(0x2cc9c0);
  static constexpr Color kBlue = Color::Hex(0x3d9df2);
  static constexpr Color kViolet = Color::Hex(0x9b6df2);
  static constexpr Color kGrey = Color::Hex(0x98a4b0);
};

// The colours that furniture comes in. Green goes on, orange watches an ad, blue is neutral, red leaves.
enum class Hue { Green, Orange, Blue, Red, Yellow, Violet, Teal, Grey };

Color BrightColor(Hue hue);
// For outlines and tracks on that hue.
Color DeepColor(Hue hue);
// As in the pictures' names.
std::string_view HueName(Hue hue);

// The strip at the bottom of the canvas that stays clear for the banner.
inline constexpr float kBannerClearance = 130;
inline constexpr Vec2 kButtonSize{480, 150};
// Two of these stand side by side in a popup, 200 from its middle.
inline constexpr Vec2 kHalfButtonSize{380, 150};
inline constexpr Vec2 kIconButtonSize{130, 136};

// Every style shrinks a text that would not fit its rectangle.
// One line in white with an outline: titles, labels and numbers.
TextStyle OutlinedText(float size, Color outline = Palette::kInk);
TextStyle OutlinedText(float size, Hue background);
// One line without an outline.
TextStyle PlainText(float size, Color color = Palette::kInk);
// Paragraphs, which wrap.
TextStyle BodyText(float size = 50, Color color = Palette::kInk);
TextStyle Aligned(TextStyle style, HorizontalAlign align);

// The place, with this size along each side that it neither sets nor spans.
Place SizedByDefault(Place place, Vec2 size);

}  // namespace pinfall
