#pragma once

#include "engine/scene/scenes.h"

namespace pinfall {

// Swaps the loading screen for the home.
class MainMenuScene : public Component {
 private:
  void Start() override;
};

void BuildMainMenuScene(Scene& scene);

}  // namespace pinfall
