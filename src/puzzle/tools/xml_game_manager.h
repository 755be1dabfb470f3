#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/base_gameplay.h"
#include "puzzle/board/board_tap.h"
#include "puzzle/board/level.h"
#include "puzzle/levels/level_xml_reader.h"

namespace pinfall {

// The bench: plays a level file from disk, without a timer, boosters or screens.
class XmlGameManager : public BaseGameplay {
 public:
  Handle<Button> loadLevel;
  Handle<Button> clearLevel;
  Handle<Button> undoBtn;
  Handle<LevelXmlReader> levelLoader;
  Handle<Text> txtLog;
  Handle<TextInput> ipFileName;

  // Plays "_levels/NAME" in the working folder, or else the packaged level of that name.
  void LoadLevel();
  void Clear();
  void Record();
  void Undo();
  void OnLog(const std::string& text);
  void DeselectCurrentBolt();
  bool CheckIfLevelCompleted();

  bool AcceptsTaps() const override { return !isGameFinished && Interacable; }

 private:
  void Start() override;
  void Update() override;
  void OnMechanicEnd(Mechanic mechanic) override;

  void HandleTap(const BoardTap& tap);
  void TapBolt(Bolt& bolt);
  void TapHole(BoardHole& hole);

  // Also while no level is loaded.
  bool isGameFinished = true;
  Handle<Bolt> SelectedBolt;
  std::vector<Handle<Bar>> bars;
  Handle<Level> level;
};

// The settings of a design step that prepares level files outside the game.
struct XmlLevelPreprocess : Component {
  std::string sourcePath = "Assets/_MivoQ&V/XmlDesign";
  std::string savePath = "Assets/_MivoQ&V/XmlDesignPostProcess";
  // Takes a piece's id.
  std::string savePiecePath = "Assets/_MivoQ&V/Art/Board/{0}.png";
  std::shared_ptr<BarConfigAsset> pieceConfig;
};

}  // namespace pinfall
