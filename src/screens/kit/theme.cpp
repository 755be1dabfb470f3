/*
 * Keeps the colours and names of the hues in one table and builds the text styles and default
 * sizes that the rest of the kit uses. The three hue lookups go through `ColorsOf`, which indexes
 * the table by the enum's value.
 */
#include "screens/kit/theme.h"

namespace pinfall {
namespace {

struct HueColors {
  // Also the end of picture names such as "ui/button_green" and "ui/title_green", so it cannot
  // change without them.
  std::string_view name;
  Color bright;
  Color deep;
};

// In the order of `Hue`.
constexpr HueColors kHues[] = {
    {"green", Palette::kGreen, Color::Hex(0x17683a)},   {"orange", Palette::kOrange, Color::Hex(0x94480c)},
    {"blue", Palette::kBlue, Color::Hex(0x174f87)},     {"red", Palette::kRed, Color::Hex(0x8f2230)},
    {"yellow", Palette::kYellow, Color::Hex(0x8f5c06)}, {"violet", Palette::kViolet, Color::Hex(0x432683)},
    {"teal", Palette::kTeal, Color::Hex(0x0f6663)},     {"grey", Palette::kGrey, Color::Hex(0x4b5866)},
};

// There is no search: `Hue::Red` is 3 and takes the fourth row. A hue added or moved in the enum
// needs the same change in the table.
const HueColors& ColorsOf(Hue hue) { return kHues[static_cast<int>(hue)]; }

}  // namespace

Color BrightColor(Hue hue) { return ColorsOf(hue).bright; }
Color DeepColor(Hue hue) { return ColorsOf(hue).deep; }
std::string_view HueName(Hue hue) { return ColorsOf(hue).name; }

TextStyle OutlinedText(float size, Color outline) {
  // The outline grows with the text but never gets thinner than 3.5, which holds up to a size of
  // about 36: size 30 gives 3.5 and not 2.85, size 60 gives 5.7. The shadow has the outline's
  // colour and drops by a twentieth of the size, 3 at size 60.
  return {.size = size,
          .outlineColor = outline,
          .outlineWidth = std::max(3.5f, size * 0.095f),
          .shadowColor = outline,
          .shadowOffset = {0, -size * 0.05f},
          .shrinkToFit = true};
}

TextStyle OutlinedText(float size, Hue background) { return OutlinedText(size, DeepColor(background)); }
TextStyle PlainText(float size, Color color) { return {.size = size, .color = color, .shrinkToFit = true}; }

TextStyle BodyText(float size, Color color) {
  return {.size = size, .color = color, .wrap = true, .shrinkToFit = true};
}

TextStyle Aligned(TextStyle style, HorizontalAlign align) {
  // The style is a copy, so the caller's own stays as it was.
  style.align = align;
  return style;
}

Place SizedByDefault(Place place, Vec2 size) {
  // A size of 0 counts as unset only where both anchors meet. Where they differ, the side spans
  // its parent and 0 is a real value. With a default of {600, 56}, a place at a point sized {0,
  // 80} becomes {600, 80}; one stretched across the width keeps its 0.
  if (place.size.x == 0 && place.anchor.min.x == place.anchor.max.x) place.size.x = size.x;
  if (place.size.y == 0 && place.anchor.min.y == place.anchor.max.y) place.size.y = size.y;
  return place;
}

}  // namespace pinfall
