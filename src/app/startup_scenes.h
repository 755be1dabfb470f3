#pragma once

#include "app/app_settings.h"
#include "engine/scene/scenes.h"

namespace pinfall {

// The first scene: the services, which outlive it, and the loading view that start-up runs behind.
void BuildBootScene(Scene& scene, const AppSettings& settings);
// Joins the first scene near the end of start-up, and brings the content assets.
void BuildSplashScene(Scene& scene);

}  // namespace pinfall
