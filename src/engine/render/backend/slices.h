#pragma once

#include <vector>

#include "engine/render/painter.h"

namespace pinfall::detail {

// A stretch of one axis, and the part of the picture that it shows: from 0 at the left or the top to 1.
struct Slice {
  float from = 0;
  float to = 0;
  float uvFrom = 0;
  float uvTo = 1;
};

// How a sprite is spread over a rectangle. Columns run from the left and rows from the top.
struct Slices {
  std::vector<Slice> columns;
  std::vector<Slice> rows;
  // The local units that one picture unit takes where the picture is not stretched.
  Vec2 unit;

  static Slices Whole(Rect rect) { return {{{rect.min.x, rect.max.x}}, {{rect.max.y, rect.min.y}}}; }
  static Slices Of(const Sprite& sprite, Rect rect, DrawMode mode, float unitScale);

  // The pixels for each picture unit, given those for each local unit.
  float ShownDensity(Vec2 localDensity) const;
};

}  // namespace pinfall::detail
