#pragma once

#include "engine/scene/scenes.h"

namespace pinfall {

// The scene in which `XmlGameManager` plays level files.
void BuildBenchScene(Scene& scene);

}  // namespace pinfall
