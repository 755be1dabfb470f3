#pragma once

#include <string>

#include "engine/core/files.h"

namespace pinfall {

struct ApplicationInfo {
  std::string name = "Pinfall";
  std::string identifier;
  std::string version;
  Path dataFolder;
};

// What the running app is, and what it asks of its host. May be read from any thread.
class Application {
 public:
  static const std::string& Name();
  static const std::string& Identifier();
  static const std::string& Version();
  // Where everything that outlives a run is kept.
  static const Path& DataFolder();

  // Whether the device has a network, which says nothing about any one server.
  static bool IsOnline();
  static void SetOnline(bool online);

  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Ends the run after this frame, as the window's close button does.
  static void Quit();
  static bool IsQuitRequested();

  // For the engine, as a run begins.
  static void Describe(ApplicationInfo info);
};

}  // namespace pinfall
