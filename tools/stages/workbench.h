#pragma once

#include <optional>

#include "engine/engine.h"
#include "puzzle/levels/table_layout.h"
#include "stages/player.h"

namespace pinfall::stages {

// A run of the engine with the game's table and nothing else, on a data folder that goes with it.
class Workbench {
 public:
  Workbench();
  ~Workbench();

  // Builds a board in place of the last one, and starts it. Answers its tutorial.
  std::optional<XmlTutorialData> Load(const std::string& diagram);
  void Step() { engine->Step(1.0 / Hands::kFramesPerSecond); }
  // With the timing of taps on the game.
  Hands GetHands();

  std::optional<Table> table;

 private:
  class Referee;

  Path folder;
  std::optional<Engine> engine;
  Referee* referee = nullptr;
};

}  // namespace pinfall::stages
