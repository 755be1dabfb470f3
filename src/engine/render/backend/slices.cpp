/*
 * Splits a rectangle into the columns and rows of a sprite, for plain, bordered and tiled drawing.
 * Slices::Of describes each direction as an Axis, settles one border scale for both, and has Cut
 * slice each on its own. ShownDensity later turns the units found here into a raster density.
 */
#include "engine/render/backend/slices.h"

namespace pinfall::detail {
namespace {

constexpr float kMostTiles = 128;
// A picture that is stretched one way only, such as a gradient, gains nothing from a higher density.
constexpr float kDensestStretch = 2;

struct Axis {
  float from;
  float to;
  // In picture units.
  float length;
  float firstBorder;
  float lastBorder;

  float Room() const { return std::abs(to - from); }
  float Borders() const { return firstBorder + lastBorder; }
  // The scale at which the borders alone fill the room: 30 units of room and borders of 10 and 5
  // give 2.
  float LargestUnit() const { return Borders() > 0 ? Room() / Borders() : INFINITY; }
};

std::vector<Slice> Cut(const Axis& axis, float unit, bool tiles) {
  // Signed, because rows run from max.y down to min.y.
  const float step = std::copysign(unit, axis.to - axis.from);
  const Slice middle{axis.from + axis.firstBorder * step, axis.to - axis.lastBorder * step,
                     axis.firstBorder / axis.length, 1 - axis.lastBorder / axis.length};
  std::vector<Slice> slices;
  if (axis.firstBorder > 0) slices.push_back({axis.from, middle.from, 0, middle.uvFrom});

  const float tile = (axis.length - axis.Borders()) * step;
  const float count = (middle.to - middle.from) / tile;
  // A zero tile has no middle to repeat, and too many tiles fall back to one stretched middle.
  if (tiles && tile != 0 && count <= kMostTiles) {
    for (int i = 0; i < count; ++i) {
      // A count of 2.5 makes two whole tiles and one with part 0.5, which shows half of the
      // middle's uv range and ends exactly at middle.to.
      const float part = std::min(count - i, 1.0f);
      slices.push_back({middle.from + i * tile, part < 1 ? middle.to : middle.from + (i + 1) * tile,
                        middle.uvFrom, Lerp(middle.uvFrom, middle.uvTo, part)});
    }
  } else if (middle.from != middle.to) {
    slices.push_back(middle);
  }

  if (axis.lastBorder > 0) slices.push_back({middle.to, axis.to, middle.uvTo, 1});
  return slices;
}

}  // namespace

Slices Slices::Of(const Sprite& sprite, Rect rect, DrawMode mode, float unitScale) {
  const Vec2 size = sprite.Size();
  const Border border = mode == DrawMode::Simple ? Border{} : sprite.Borders();
  const Axis across{rect.min.x, rect.max.x, size.x, border.left, border.right};
  const Axis down{rect.max.y, rect.min.y, size.y, border.top, border.bottom};
  const bool tiles = mode == DrawMode::Tiled;

  // Both axes shrink alike, so that round corners stay round.
  const float unit = std::min({unitScale, across.LargestUnit(), down.LargestUnit()});
  const auto unitOf = [&](const Axis& axis) {
    return tiles || axis.Borders() > 0 ? unit : axis.Room() / axis.length;
  };
  return {Cut(across, unit, tiles), Cut(down, unit, tiles), {unitOf(across), unitOf(down)}};
}

float Slices::ShownDensity(Vec2 localDensity) const {
  const Vec2 density = unit * localDensity;
  const auto [low, high] = std::minmax(density.x, density.y);
  // Densities of 0.5 and 8 give 2, while 3 and 8 give 3.
  return std::min(high, std::max(low, kDensestStretch));
}

}  // namespace pinfall::detail
