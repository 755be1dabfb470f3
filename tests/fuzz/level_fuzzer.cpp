#include <cstdlib>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "puzzle/board/board_hole.h"
#include "puzzle/board/bolt.h"
#include "puzzle/board/level.h"
#include "puzzle/levels/table_layout.h"
#include "puzzle/mechanics/turbine.h"
#include "support/temp_folder.h"

namespace pinfall {
namespace {

// Long frames reach the timed mechanics in few steps.
void Run(Engine& engine, int frames) {
  while (frames-- > 0) engine.Step(0.1);
}

// Touches everything that a player could, so that a board which only breaks in play is found too.
void PlayALittle(Engine& engine, Level& level) {
  level.Init();
  Run(engine, 2);
  level.Record();
  for (Turbine* turbine : Scenes::FindAll<Turbine>()) turbine->ToggleActive();
  const BoardHole* hole = Scenes::Find<BoardHole>();
  if (Bolt* bolt = hole ? Scenes::Find<Bolt>() : nullptr) {
    bolt->Screw(*hole);
    BaseGameplay::baseInstance->NotifyScrew(bolt->Object().name);
  }
  Run(engine, 3);
  BaseGameplay::baseInstance->OnBarDrop({});
  Run(engine, 2);
  level.Undo();
  Run(engine, 2);
}

// The engine is kept from one text to the next, since tracing the pieces' outlines is slow.
struct Rig {
  Rig() {
    Log::SetEnabled(false);
    Scenes::Register("Table", [this](Scene& scene) {
      reader = BuildTable(scene).reader;
      EquipGameplay(scene.Add("Controller").Add<BaseGameplay>());
    });
  }

  // A text may be refused, but only by a `LevelError`, and what is accepted must play without an exception.
  void Try(std::string_view text) {
    Scenes::Load("Table");
    Run(engine, 1);
    try {
      std::optional<XmlTutorialData> tutorial;
      reader->Read(text, tutorial);
    } catch (const LevelError&) {
      return;
    }
    PlayALittle(engine, reader->Object().Add<Level>());
    if (Log::ExceptionCount() > 0) std::abort();
  }

  TempFolder folder;
  Engine engine{{.application = {.dataFolder = folder.path}, .seed = 1}};
  Handle<LevelXmlReader> reader;
};

}  // namespace
}  // namespace pinfall

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  static pinfall::Rig rig;
  rig.Try({data, size});
  return 0;
}
