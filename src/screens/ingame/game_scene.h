#pragma once

#include "engine/scene/scenes.h"

namespace pinfall {

class GameManager;

// The scene in which a stage is played.
void BuildGameScene(Scene& scene);

// Its parts, each of which gives the controller what it has made.
void AddHud(SceneObject& canvas, GameManager& manager);
void AddHardWarning(SceneObject& canvas, GameManager& manager);
void AddTutorial(SceneObject& root, GameManager& manager);

}  // namespace pinfall
