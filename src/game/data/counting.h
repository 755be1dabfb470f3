#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pinfall {

// A sum that stops at the ends of the range, so that a huge balance never wraps round into a debt.
constexpr int SaturatingAdd(int count, int amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{count} + amount, Limits::min(), Limits::max()));
}

// Answers with the new count.
constexpr int Increment(int& count, int amount = 1) { return count = SaturatingAdd(count, amount); }

}  // namespace pinfall
