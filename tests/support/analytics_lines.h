#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"

namespace pinfall {

// What one local backend has written to this run's `analytics.jsonl`, oldest first.
inline std::vector<Json> AnalyticsLines(std::string_view backend) {
  std::vector<Json> lines;
  const std::string file = Files::Read(Application::DataFolder() / "analytics.jsonl").value_or("");
  for (const std::string& text : Split(file, '\n')) {
    if (text.empty()) continue;
    if (Json line = Json::Parse(text); line["backend"] == Json(backend)) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace pinfall
