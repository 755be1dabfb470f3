#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "puzzle/tools/level_editor_creator.h"
#include "puzzle/tools/level_editor_object.h"

namespace pinfall {

// The level editor: places, drags and deletes editor objects with the mouse, pans the camera, and lets the
// creator generate a level from what it holds. The editor does not store levels: `Save` prepares and names
// the generated one, and `Load` only empties the editor.
class LevelEditorManager : public Component {
 public:
  enum class ActionType { Free, Add, Edit, Delete, Move_Camera };
  using CurrentObjectType = pinfall::CurrentObjectType;

  // A drag of the camera moves it this share of the mouse's way, the other way round.
  static constexpr float kCameraDragFactor = 0.75f;

  ActionType currentAction = ActionType::Free;
  CurrentObjectType currentObjectType = CurrentObjectType::Board;
  // The bar layer of new bars, less one.
  int currentBarType = 0;

  // Set by the scene.
  Handle<SceneObject> levelRoot;
  Handle<Camera> mainCamera;
  Template barTemplate;
  Template boardHoleTemplate;
  Template boltTemplate;
  Template barHoleTemplate;
  Template keyTemplate;
  Handle<LevelEditorCreator> creator;

  // In the order they were added.
  std::vector<Handle<LevelEditorObject>> gameObjects;
  // Being dragged. May be empty.
  Handle<LevelEditorObject> currentEditObject;
  Vec3 prevMousePos;
  bool firstDrag = true;
  // Into `objectsToUpdate`, of which only the names count.
  int index = -1;
  std::vector<Handle<SceneObject>> objectsToUpdate;

  // `root` is not used: the copy goes below the manager.
  LevelEditorObject& InstantiateTemplate(const Template& source, SceneObject* root);

  // At the mouse's place in the world.
  void Add();
  void Delete();
  void FreeStyle();

  // Generates the level and shows it in place of the editor objects.
  Routine Generate();
  void CreateLevel() { StartRoutine(Generate()); }
  // Generates twice, then names the level and holds it still, ready to be stored as `TemplateName`.
  void Save(const std::string& levelName);
  // Clears the generated level and shows the editor objects again.
  void Back();
  // Empties the editor. No level is read.
  void Load(const std::string& level);
  static std::string TemplateName(const std::string& levelName) { return "editor_" + levelName; }
  // The editor object at that point whose picture lies on top, or null. `hit` tells whether anything was
  // there.
  LevelEditorObject* TopmostAt(Vec2 point, bool& hit) const;

  // Over `objectsToUpdate`. A step past either end does nothing.
  void NextLevel();
  void PreviusLevel();
  void SaveLevel();
  // Gives every editor bar its picture's outline in place of its box. Throws for a bar without a box.
  void UpdateToPolygon();
  Routine UpdateOldLevels();

 private:
  void Update() override;
  void MoveCamera();
  LevelEditorObject* TopmostUnderMouse(bool& hit) const { return TopmostAt(MouseInWorld(), hit); }
  Vec2 MouseInWorld() const;
  Routine GenerateCircle(std::string levelName);
  Routine ISave(std::string levelName);
  // The other component that runs the editor's long tasks, which must outlive the editor's own hiding.
  Component& Runner() const;
};

constexpr auto EnumNames(LevelEditorManager::ActionType) {
  using enum LevelEditorManager::ActionType;
  return std::array{EnumEntry{Free, "Free"}, EnumEntry{Add, "Add"}, EnumEntry{Edit, "Edit"},
                    EnumEntry{Delete, "Delete"}, EnumEntry{Move_Camera, "Move_Camera"}};
}

}  // namespace pinfall
