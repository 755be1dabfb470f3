#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/calendar.h"

// Stored moments are file times: steps of 100 ns since 1601-01-01 00:00 UTC.

namespace pinfall {

using FileTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
inline constexpr UtcTime kFileTimeEpoch = std::chrono::sys_days(std::chrono::year(1601) / 1 / 1);

constexpr std::int64_t ToFileTime(UtcTime time) { return FileTicks(time - kFileTimeEpoch).count(); }

// In milliseconds, where no stored number can overflow.
constexpr UtcTime FromFileTime(std::int64_t fileTime) {
  return kFileTimeEpoch + std::chrono::duration_cast<std::chrono::milliseconds>(FileTicks(fileTime));
}

}  // namespace pinfall
