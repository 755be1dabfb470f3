#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/game_app.h"
#include "drive/game_state.h"
#include "engine/core/input.h"

namespace pinfall {

class Window;

struct DriverOptions : LaunchOptions {
  // Of screenshots, in pixels.
  int width = 540;
  int height = 960;
};

// The whole game without a window, on a stepped clock. It acts only as a player could: through the pointer,
// the keyboard and the device. A request that can't be met throws.
class Driver {
 public:
  static constexpr int kStepsPerSecond = 60;

  // Starts the game and runs its first frame. Destroying the driver quits as the close button does.
  explicit Driver(const DriverOptions& options);
  ~Driver();

  void Step(int steps = 1);
  void Wait(double seconds);

  // Down for one step, then up.
  void Tap(Vec2 worldPoint);
  // The same on the topmost control with that name or label.
  void Click(std::string_view name);
  // In canvas units from the top left.
  void PointerDown(Vec2 screenPoint);
  void PointerMove(Vec2 screenPoint);
  void PointerUp();

  void Type(std::string text);
  void Press(KeyCode key);
  void SetPaused(bool paused);
  void SetOnline(bool online);

  void Screenshot(const Path& file);
  GameState State() const { return GameState::Read(); }

 private:
  DriverOptions options;
  GameApp app;
  // Made for the first screenshot.
  std::unique_ptr<Window> window;
};

}  // namespace pinfall
