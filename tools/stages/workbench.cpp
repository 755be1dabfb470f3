#include "stages/workbench.h"

#include <unistd.h>

#include "engine/core/log.h"

namespace pinfall::stages {

Workbench::Workbench()
    : folder(std::filesystem::temp_directory_path() / fmt::format("pinfall-stages-{}", getpid())) {
  engine.emplace(EngineOptions{.application = {.dataFolder = folder}, .seed = 1});
  Log::SetEnabled(false);
  Scenes::Register("Workbench", [this](Scene& scene) {
    table.emplace(BuildTable(scene));
    EquipGameplay(scene.Add("Gameplay").Add<BaseGameplay>());
  });
  Scenes::Load("Workbench");
  engine->Step(0);
}

Workbench::~Workbench() {
  engine.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace pinfall::stages
