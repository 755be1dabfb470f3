#pragma once

#include "engine/scene/scene_object.h"

namespace pinfall {

// The level screen's developer panel, with the button that shows and hides it.
void AddGameplayDevTool(SceneObject& canvas);

}  // namespace pinfall
