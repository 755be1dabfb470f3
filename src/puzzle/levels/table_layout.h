#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "puzzle/board/base_gameplay.h"
#include "puzzle/levels/level_xml_reader.h"

namespace pinfall {

// What every scene with a board begins with.
struct Table {
  Camera& camera;
  // Covers the view, behind everything.
  Image& background;
  // The board's picture.
  SceneObject& board;
  // At the world's origin, with the usual templates. Its object is the level's root.
  LevelXmlReader& reader;
};

// Also sets up the physics layers and the zone through which bars leave. Call it before adding a controller.
Table BuildTable(Scene& scene);

// Gives a controller the burn, the lightning and the falling bomb. Its object belongs at the origin.
void EquipGameplay(BaseGameplay& controller);

}  // namespace pinfall
