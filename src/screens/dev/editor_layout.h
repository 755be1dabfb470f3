#pragma once

#include "engine/scene/scenes.h"
#include "puzzle/tools/level_editor_object.h"

namespace pinfall {

// The scene in which `LevelEditorManager` edits a level.
void BuildEditorScene(Scene& scene);

// The editor's objects. Each has its `LevelEditorObject` on its root, with a picture and a collider that only
// queries find.
Template EditorBarTemplate();
Template EditorBoardHoleTemplate();
Template EditorBoltTemplate();
Template EditorBarHoleTemplate();
Template EditorKeyTemplate();

}  // namespace pinfall
