#pragma once

#include "engine/scene/scene_object.h"

namespace pinfall {

// The icons of the boosters that a streak of that length brings, side by side.
SceneObject& AddStreakRewards(SceneObject& parent, int streak, Vec2 at, float iconSize);
// A card for each length of streak, above a bar that is lit as far as this one: 720 x 300.
SceneObject& AddStreakTrack(SceneObject& parent, int streak, Vec2 at);

}  // namespace pinfall
