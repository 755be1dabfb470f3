#pragma once

#include <string_view>

#include "app/app_settings.h"

// The steps that join the layers, in the order in which `GameApp` runs them before the first scene.

namespace pinfall {

inline constexpr std::string_view kFirstScene = "Boot";

// Chooses the implementation of each outside service.
void InstallPlatform(const AppSettings& settings);
// These hand a layer its settings and connect the hooks that it leaves to later layers.
void WireFramework(const AppSettings& settings);
void WireGame(const AppSettings& settings);
void RegisterScenes(const AppSettings& settings);
// Not for the tool scenes.
void WireSdk(const AppSettings& settings);

// The scenes that no screen leads to.
bool IsToolScene(std::string_view name);

}  // namespace pinfall
