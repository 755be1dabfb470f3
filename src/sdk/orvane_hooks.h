#pragma once

#include "sdk/core/sdk_settings.h"

namespace pinfall::sdk {

// The two moments at which the app calls the SDK, once each, besides the game's own `OrvaneMain::Init`.
class OrvaneHooks {
 public:
  // Reads the data file. The platform's services must be installed.
  static void BeforeSplashScreen(SdkSettings settings);
  static void AfterFirstSceneLoaded();
};

}  // namespace pinfall::sdk
