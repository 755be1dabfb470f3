#pragma once

#include <vector>

#include "game/services/game_service.h"

namespace pinfall {

// Each time that it is enabled, shows its targets if the home has rooms, and hides them if not.
class EnableBuidlingMode : public Component {
 public:
  std::vector<Handle<SceneObject>> targets;

 private:
  void OnEnable() override {
    for (SceneObject& target : Alive(targets)) target.SetActive(GameService::IsEnableBuildingMode());
  }
};

}  // namespace pinfall
