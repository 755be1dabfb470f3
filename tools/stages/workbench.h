#pragma once

#include <optional>

#include "engine/engine.h"
#include "puzzle/levels/table_layout.h"

namespace pinfall::stages {

// A run of the engine with the game's table and nothing else, on a data folder that goes with it.
class Workbench {
 public:
  static constexpr int kFramesPerSecond = 60;

  Workbench();
  ~Workbench();

  void Step() { engine->Step(1.0 / kFramesPerSecond); }

  std::optional<Table> table;

 private:
  Path folder;
  std::optional<Engine> engine;
};

}  // namespace pinfall::stages
