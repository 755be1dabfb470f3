#pragma once

#include "puzzle/tools/level_editor_manager.h"

namespace pinfall {

// Changes the fields of one editor object, which the editor has no other way to reach: while the editor
// edits, a press on the board picks the piece on top, and the inspector's operations change that piece.
class LevelEditorInspector : public Component {
 public:
  static constexpr float kTurnStep = 15;
  static constexpr float kLengthStep = 0.5f;
  static constexpr float kShortest = 1;
  static constexpr float kLongest = 10;

  // Set by the scene.
  Handle<LevelEditorManager> manager;
  // Shown on the picked piece. May be empty.
  Handle<SceneObject> pickMark;

  // May be empty.
  Handle<LevelEditorObject> picked;

  // Each does nothing for a piece of another kind.
  void Turn();
  void Lengthen() { Resize(kLengthStep); }
  void Shorten() { Resize(-kLengthStep); }
  void ToggleLock();
  void ToggleBonus();

 private:
  void Update() override;
  void LateUpdate() override;
  void Resize(float change);
};

}  // namespace pinfall
