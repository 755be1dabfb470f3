#pragma once

#include <map>
#include <vector>

#include "engine/scene/template.h"
#include "puzzle/tools/level_editor_object.h"

namespace pinfall {

class Bar;

// Turns the editor's objects into a level that plays: bars, holes, bolts, keys and the cut-outs in the bars,
// all below its own object, which keeps its first child through every `Clear`.
class LevelEditorCreator : public Component {
 public:
  // Set by the scene.
  Template barTemplate;
  Template boltTemplate;
  Template boardHoleTemplate;
  Template boardMaskTemplate;
  Template keyTemplate;

  // Made by the last generation.
  std::vector<Handle<SceneObject>> listBolt;
  std::vector<Handle<SceneObject>> listBar;

  // Two steps with a frame between them, so that physics sees every bar before the bolts look for them.
  // Throws, keeping what it has made, for an editor bar that is no `LevelEditorBarObject`.
  Routine Create(std::vector<Handle<LevelEditorObject>> gameObjects);
  // At the end of the frame.
  void Clear();
  // `root` is not used: the copy goes below the creator.
  SceneObject& InstantiateTemplate(const Template& source, SceneObject* root);

  // For designers: pins every bolt once more to each bar within 0.3. The joints already there stay.
  void CheckHingeJoints();
  // Copies the outline of the sprite's picture into the polygon.
  static void SetPathPolygon(PolygonCollider& polygon, const SpriteRenderer& sprite);

 private:
  Bar& CreateBar(const LevelEditorObject& source);
  void CreateMasks();
  void PinBolts(float radius);

  std::map<const SceneObject*, Handle<Bar>> bars;
  // The editor bars under each bolt and hole mask, in the order of the editor's list.
  std::vector<std::pair<Handle<SceneObject>, std::vector<Handle<SceneObject>>>> masks;
};

}  // namespace pinfall
