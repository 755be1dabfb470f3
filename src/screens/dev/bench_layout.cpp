/*
 * Builds the bench scene in code: the table, the game manager, and a canvas whose field, buttons
 * and log are handed to the manager. The manager uses these handles without checking them, so all
 * of them must be filled here before it starts.
 */
#include "screens/dev/bench_layout.h"

#include "engine/ui/canvas.h"
#include "puzzle/levels/table_layout.h"
#include "puzzle/tools/xml_game_manager.h"
#include "screens/kit/buttons.h"
#include "screens/kit/inputs.h"
#include "screens/kit/panels.h"

namespace pinfall {

void BuildBenchScene(Scene& scene) {
  const Table table = BuildTable(scene);
  auto& bench = scene.Add("Bench").Add<XmlGameManager>();
  EquipGameplay(bench);
  // The reader's object also serves as the board's root: the manager empties its children and puts
  // the Level on it.
  bench.levelLoader = table.reader;

  SceneObject& canvas = scene.Add("Canvas");
  AddCanvas(canvas);
  constexpr Vec2 kButton{290, 124};
  bench.ipFileName =
      AddInputField(canvas, "FileName", "File in _levels/", {.at = {-155, 830}, .size = {690, 110}});
  bench.loadLevel = AddTextButton(canvas, "Load", "LOAD", Hue::Green, {.at = {355, 826}, .size = kButton});
  bench.undoBtn = AddTextButton(canvas, "Undo", "UNDO", Hue::Blue, {.at = {355, -740}, .size = kButton});
  bench.clearLevel = AddTextButton(canvas, "Clear", "CLEAR", Hue::Red, {.at = {355, -872}, .size = kButton});

  // Reaches from x -500 to 190, which leaves a gap of 20 to the buttons that begin at 210.
  Image& log = AddPanel(canvas, "Log", Palette::kShade, {.at = {-155, -804}, .size = {690, 250}});
  bench.txtLog = AddText(log.Object(), "Lines", "", BodyText(34, kWhite), Inset(24, 16));
}

}  // namespace pinfall
