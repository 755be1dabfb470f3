#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

// The parameter records of the system screens. Every callback may be empty.

namespace pinfall {

struct LoadingData {
  // From 0 to 1.
  std::function<float()> GetProgress;
};

struct LoadingOverlayData {
  // Seconds after which the overlay closes itself.
  float timeout = 30;
};

struct MessagePopupData {
  std::string title;
  std::string description;
  Action OnClose;
};

struct NoInternetConnectionPopupData {
  std::string title;
  std::string message;
  // The popup refuses to close while the device is offline.
  bool require = false;
};

}  // namespace pinfall
