/*
 * Range checks for numbers on their way into physics: each returns its input unchanged or throws
 * with the name, the limits and the value.
 */
#include "engine/physics/limits.h"

#include <stdexcept>

#include <fmt/core.h>

namespace pinfall::limits {

float Checked(std::string_view what, float value, float min, float max) {
  // Written as what is accepted, so that NaN, which fails both comparisons, throws.
  if (value >= min && value <= max) return value;
  throw std::invalid_argument(fmt::format("The {} must be from {} to {}, not {}", what, min, max, value));
}

Vec2 Checked(std::string_view what, Vec2 value, float limit) {
  // Each axis is held separately: (900, 900) passes a limit of 1000.
  if (IsWithin(value, limit)) return value;
  throw std::invalid_argument(
      fmt::format("The {} must be within {} of zero, not ({}, {})", what, limit, value.x, value.y));
}

Vec2 CheckedSize(Vec2 size) {
  return {Checked("width of a collider", size.x, limits::kMinLength, limits::kMaxReach),
          Checked("height of a collider", size.y, limits::kMinLength, limits::kMaxReach)};
}

}  // namespace pinfall::limits
