#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/json.h"

namespace pinfall {

// `analytics.jsonl` in the data folder: what the local backends received, a line each. Main thread only.
class AnalyticsFile {
 public:
  // A file that would outgrow this loses its older half.
  static constexpr std::size_t kLargestSize = std::size_t{2} << 20;

  static Path Location();
  // The line can be read at once, but is not synced to the disk.
  static void Append(std::string_view backend, std::string_view name, Json::Object params);
};

}  // namespace pinfall
