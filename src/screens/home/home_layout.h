#pragma once

#include "engine/ui/ui_rect.h"

// The parts that the home's layout is put together from.

namespace pinfall {

class MainContentBuild;
class MainMenu;

// The row of big buttons above the tab bar.
inline constexpr float kHomeButtonsY = -565;
inline constexpr float kHomeButtonHeight = 160;
// The row of counters.
inline constexpr float kHomeCountersY = 855;

// The two faces of the home tab. Each starts inactive.
void AddLevelRoad(SceneObject& tab, MainMenu& view);
MainContentBuild& AddRooms(SceneObject& tab);

// Its buttons are named "Shop", "Home" and "Skins".
SceneObject& AddTabBar(SceneObject& root, MainMenu& view);

}  // namespace pinfall
