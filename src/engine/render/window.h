#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/files.h"

namespace pinfall {

class Engine;

struct WindowOptions {
  std::string title;
  // In pixels. Zero asks for the largest portrait window that suits the display.
  int width = 0;
  int height = 0;
  // Needs no display, and is never shown.
  bool offscreen = false;
};

// Where frames are drawn, and where the player's input comes from. Any shape will do: the canvas is fitted
// into it. It must not outlive the engine.
class Window {
 public:
  // Throws, with one line fit for the user, when there is no display.
  explicit Window(const WindowOptions& options);
  ~Window();

  // Steps and draws at the target frame rate until the window is closed or the app asks to quit.
  // `afterFirstFrame` does what can wait until the window shows, such as opening the speaker.
  void Run(Engine& engine, const std::function<void()>& afterFirstFrame = {});

  // Draws the scenes as they stand.
  void Draw();
  // Draws them into a PNG file. Throws when it can't be written.
  void SaveScreenshot(const Path& file);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace pinfall
