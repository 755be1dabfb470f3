#pragma once

#include <string>

namespace pinfall {

// The host's clipboard; without a window, one that lasts for this run. Main thread only.
class Clipboard {
 public:
  static std::string Text();
  static void SetText(const std::string& text);
};

}  // namespace pinfall
