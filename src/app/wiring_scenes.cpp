#include "app/wiring.h"
#include "engine/scene/scenes.h"

namespace pinfall {

bool IsToolScene(std::string_view name) { return name == "bench" || name == "editor" || name == "tweaks"; }

void RegisterScenes(const AppSettings& /*settings*/) {
  Scenes::Register(std::string(kFirstScene), [](Scene&) {});
}

}  // namespace pinfall
