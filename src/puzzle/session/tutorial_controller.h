#pragma once

#include <optional>
#include <string>

#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "puzzle/board/board_hole.h"
#include "puzzle/board/bolt.h"
#include "puzzle/levels/level_file.h"
#include "puzzle/mechanics/turbine.h"

namespace pinfall {

class GameManager;

// On the root of a level template: a first move in two steps, the bolt and then the hole.
class TutorialDataHolder : public Component {
 public:
  Handle<Bolt> targetBolt;
  Handle<BoardHole> targetHole;
  // Each step's text, and its height on the canvas.
  std::string text1;
  float yText1 = 0;
  std::string text2;
  float yText2 = 0;
};

// Guides the first move with a hand and a text, and tells which taps count meanwhile. A level file's tutorial
// has one step, which ends with a tap on its focus object.
class TutorialController : public Component {
 public:
  Handle<SceneObject> root;
  Handle<SceneObject> hand;
  Handle<SceneObject> vfxHole;
  // For a level template's tutorial, and for a level file's.
  Handle<Text> txtTut;
  Handle<WorldText> txtTutWorldSpace;
  // No tutorial is running.
  bool Completed = true;

  // Each replaces a tutorial that is running.
  void StartTutorial(const GameManager& manager, TutorialDataHolder& holder);
  void StartTutorial(const GameManager& manager, const XmlTutorialData& tutorialData);

  // Whether a tap on the piece counts. One on a level file's focus object also ends the tutorial.
  bool ValidSelect(const Turbine& turbine) { return XmlObjectValidSelect(turbine); }
  bool ValidSelect(const Bolt& bolt);
  bool ValidSelect(const BoardHole& hole);
  bool XmlObjectValidSelect(const ILevelObject& piece);
  // True while it waits for a tap that the player can't make, and no timer will end it.
  bool IsDeadEnd() const;

  // The target bolt has been picked up.
  bool SelectedBolt() const { return isBoltSelected; }
  void SelectBolt();
  void Complete();
  // Also stops the steps that are still waiting.
  void DeactiveAll();

 private:
  void InternalTutStart();
  Routine IShowFirstStep();
  Routine IShowFocus();
  void PointAt(const SceneObject& target);
  void ShowStepText(const std::string& text, float height);

  Handle<TutorialDataHolder> data;
  Handle<Bolt> targetBolt;
  Handle<BoardHole> targetHole;
  bool isBoltSelected = false;

  bool xmlTutorial = false;
  XmlTutorialData xmlTutorialData;
  Handle<ILevelObject> focus;
};

}  // namespace pinfall
