/*
 * Runs the game in a window, with everything created inside the callback so that RunProgram can
 * report its exceptions.
 */
#include <optional>

#include "app/game_app.h"
#include "engine/audio/audio_device.h"
#include "engine/render/window.h"
#include "platform/local/local_device.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  using namespace pinfall;
  LaunchOptions options;
  return RunProgram({argv, argv + argc}, options, {}, [&options] {
    GameApp app(options);
    Platform::Get<Device, LocalDevice>().urlOpener = "xdg-open";
    Window window({.title = Application::Name()});
    // Declared last, so that it closes before the window and the app.
    std::optional<AudioDevice> speaker;
    window.Run(app.engine, [&speaker] { speaker.emplace(); });
  });
}
