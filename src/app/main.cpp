#include "app/game_app.h"
#include "engine/audio/audio_device.h"
#include "engine/render/window.h"

int main(int argc, char** argv) {
  using namespace pinfall;
  LaunchOptions options;
  return RunProgram({argv, argv + argc}, options, {}, [&options] {
    GameApp app(options);
    Window window({.title = Application::Name()});
    const AudioDevice speaker;
    window.Run(app.engine);
  });
}
