/*
 * Assembles the home scene from a camera and a starter component, whose `Start` hides the loading
 * screen before showing the main menu.
 */
#include "screens/home/main_menu_scene.h"

#include "engine/render/camera.h"
#include "framework/gui/gui_manager_base.h"
#include "game/screens/gui_name.h"

namespace pinfall {

void MainMenuScene::Start() {
  Gui::Hide(GUIName::GUI_LoadingHandler);
  Gui::Show(GUIName::GUI_MainMenuHandler);
}

void BuildMainMenuScene(Scene& scene) {
  scene.Add("Main Camera").Add<Camera>();
  scene.Add("MainMenuScene").Add<MainMenuScene>();
}

}  // namespace pinfall
