#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "screens/kit/theme.h"

// Like graphics, these are drawn over the siblings that were added before them.

namespace pinfall {

// Slowly turning rays and a glow, for behind a reward.
SceneObject& AddSunburst(SceneObject& parent, Vec2 at, float size, Color color = Palette::kYellow);
// Paper that is thrown up from `at` and flutters down over the screen, each time that it appears or is
// played.
ParticleSystem& AddConfetti(SceneObject& parent, Vec2 at = {0, 300});
// Glints that keep twinkling over an area.
ParticleSystem& AddSparkles(SceneObject& parent, Vec2 at, Vec2 area, Color color = kWhite);
// A ring of stars that flies apart each time that it is played, for a claim or an unlock.
ParticleSystem& AddStarBurst(SceneObject& parent, Vec2 at = {});

}  // namespace pinfall
