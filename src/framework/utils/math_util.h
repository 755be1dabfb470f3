#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/culture.h"
#include "engine/core/math.h"

namespace pinfall {

class MathUtil {
 public:
  // With a decimal point, whatever the current culture.
  static std::optional<float> ParseFloat(std::string_view text) {
    return Culture::Invariant().ParseFloat(text);
  }

  // By the even-odd rule. A point on a left edge is inside, one on a right edge outside.
  static bool ObjectInsidePolygon(Vec2 position, std::span<const Vec2> polygon);
};

}  // namespace pinfall
