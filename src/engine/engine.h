#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/application.h"
#include "engine/core/calendar.h"

namespace pinfall {

struct EngineOptions {
  ApplicationInfo application;
  // Left to chance when not given.
  std::optional<std::uint64_t> seed;
  // When given, the calendar starts here and moves only with the frames.
  std::optional<UtcTime> now;
};

// One run of the game. Only one may exist at a time; when it ends, it takes all static state with it.
class Engine {
 public:
  // Throws when another process holds the data folder.
  explicit Engine(const EngineOptions& options);
  // Tells the components that the app quits, saves the preferences and destroys everything.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Runs one frame, `seconds` after the last. While the app is paused only real time passes.
  void Step(double seconds, const std::function<void()>& draw = {});

  // The app leaves for the background, or returns.
  void SetPaused(bool value);
  bool IsPaused() const { return paused; }
  void SetFocused(bool value);

 private:
  void StepPhysics();

  FolderLock dataFolderLock;
  // Game time that physics has yet to catch up with.
  double physicsDebt = 0;
  bool paused = false;
  bool focused = true;
};

}  // namespace pinfall
