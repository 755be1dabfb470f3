#pragma once

#include <string>

#include "engine/core/per_run.h"

namespace pinfall::sdk {

// What the app tells the SDK before it starts. An empty address means that no request is made.
struct SdkSettings {
  std::string eventLogUrl;
  std::string abTestingUrl;
  // Home pages that show whether the internet can be reached: in most places, and where those are blocked.
  std::string probeUrl;
  std::string persianProbeUrl;
  std::string chineseProbeUrl;
};

// Set once, before any other thread reads it.
inline PerRun<SdkSettings> sdkSettings;

}  // namespace pinfall::sdk
