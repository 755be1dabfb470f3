/*
 * Ties scene names to the functions that build them, so that a scene can be loaded by name.
 */
#include "app/startup_scenes.h"
#include "app/wiring.h"
#include "engine/scene/scenes.h"
#include "game/services/game_service.h"
#include "screens/dev/bench_layout.h"
#include "screens/dev/editor_layout.h"
#include "screens/dev/game_config.h"
#include "screens/home/main_menu_scene.h"
#include "screens/ingame/game_scene.h"
#include "valueassets/tweaks_scene.h"

namespace pinfall {

// The `--scene` option accepts just these names, so they have to match the ones registered below.
bool IsToolScene(std::string_view name) { return name == "bench" || name == "editor" || name == "tweaks"; }

void RegisterScenes(const AppSettings& settings) {
  *GameConfig::developerCode = settings.developerCode;
  // The lambda keeps its own copy of the settings, so building the scene doesn't depend on the
  // caller's object.
  Scenes::Register(std::string(kFirstScene), [settings](Scene& scene) { BuildBootScene(scene, settings); });
  Scenes::Register(std::string(kSplashScene), BuildSplashScene);
  Scenes::Register(std::string(kHomeScene), BuildMainMenuScene);
  Scenes::Register(std::string(kGameScene), BuildGameScene);
  Scenes::Register("bench", BuildBenchScene);
  Scenes::Register("editor", BuildEditorScene);
  Scenes::Register("tweaks", [url = settings.tweakSheetUrl](Scene& scene) { BuildTweaksScene(scene, url); });
}

}  // namespace pinfall
