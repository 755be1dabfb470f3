/*
 * Brings up one run in a fixed order: settings, engine, platform services, wiring of the layers,
 * and then the first scene. The engine is built from the settings, so `settings` has to stay
 * declared before `engine` in the class.
 */
#include "app/game_app.h"

#include <cstdlib>

#include "app/wiring.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace pinfall {
namespace {

// A relative XDG_DATA_HOME is ignored: with `data` there and HOME=/home/a, the answer is
// /home/a/.local/share/pinfall.
Path UserDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && Path(dataHome).is_absolute()) return Path(dataHome) / "pinfall";
  const char* home = std::getenv("HOME");
  if (!home || *home == '\0') throw std::runtime_error("there is no home folder: give --data-dir");
  return Path(home) / ".local/share/pinfall";
}

EngineOptions EngineOptionsFor(const LaunchOptions& options, const AppSettings& settings) {
  return {
      .application = {.identifier = settings.applicationId,
                      .version = PINFALL_VERSION,
                      .dataFolder = options.dataFolder.empty() ? UserDataFolder() : options.dataFolder},
      .seed = options.seed,
      .now = options.now,
  };
}

}  // namespace

GameApp::GameApp(const LaunchOptions& options)
    : settings(AppSettings::Load(options.settingsFile)), engine(EngineOptionsFor(options, settings)) {
  Log::SetQuiet(options.quietLog);
  InstallPlatform(settings);
  WireFramework(settings);
  WireGame(settings);
  RegisterScenes(settings);
  // WireSdk listens for the first loaded scene, so it has to come before the load.
  if (options.scene.empty()) WireSdk(settings);
  Scenes::Load(options.scene.empty() ? kFirstScene : options.scene);
}

}  // namespace pinfall
