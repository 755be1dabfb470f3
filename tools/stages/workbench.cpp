/*
 * Builds boards from diagrams inside one engine scene and plays taps on them. The constructor
 * starts the engine and loads a scene whose callback fills in the table and the referee. Load then
 * swaps the pieces under the table's root, while a tap from the hands waits in the referee until
 * an engine step runs its Update.
 */
#include "stages/workbench.h"

#include <unistd.h>

#include "engine/core/log.h"
#include "puzzle/board/board_tap.h"
#include "puzzle/board/level.h"

namespace pinfall::stages {

// The rules of a tap, without the sounds, the boosters and the countdown.
class Workbench::Referee : public BaseGameplay {
 public:
  std::optional<Vec2> pendingTap;

 private:
  void Update() override {
    // Emptied even when taps are refused, so a refused tap isn't replayed later.
    const std::optional<Vec2> point = std::exchange(pendingTap, std::nullopt);
    if (!point || !AcceptsTaps()) return;
    const BoardTap tap = BoardTap::At(*point);
    if (tap.turbine) {
      tap.turbine->ToggleActive();
    } else if (tap.bolt) {
      // Tapping a locked bolt keeps the earlier selection.
      if (!tap.bolt->IsLocked()) selected = tap.bolt;
    } else if (const Handle<Bolt> bolt = std::exchange(selected, nullptr)) {
      // The selection is already cleared here, so a bad target means picking the bolt again.
      if (!tap.hole || tap.hole->Reward || tap.hole->CheckIfCollidingWithBars()) return;
      bolt->Screw(*tap.hole);
      NotifyScrew(bolt->Object().name);
    }
  }

  Handle<Bolt> selected;
};

Workbench::Workbench()
    : folder(std::filesystem::temp_directory_path() / fmt::format("pinfall-stages-{}", getpid())) {
  engine.emplace(EngineOptions{.application = {.dataFolder = folder}, .seed = 1});
  Log::SetEnabled(false);
  Scenes::Register("Workbench", [this](Scene& scene) {
    table.emplace(BuildTable(scene));
    referee = &scene.Add("Gameplay").Add<Referee>();
    EquipGameplay(*referee);
  });
  Scenes::Load("Workbench");
  engine->Step(0);
}

Workbench::~Workbench() {
  // The engine uses the folder, so it goes first.
  engine.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

std::optional<XmlTutorialData> Workbench::Load(const std::string& diagram) {
  SceneObject& root = table->reader.Object();
  for (SceneObject* piece : root.Children()) DestroyNow(*piece);
  std::optional<XmlTutorialData> tutorial;
  table->reader.Read(diagram, tutorial);
  root.GetOrAdd<Level>().Init();
  // Nobody watches, and they take most of a frame's time.
  for (Animator* animator : root.GetAllInChildren<Animator>()) animator->SetEnabled(false);
  return tutorial;
}

Hands Workbench::GetHands() {
  // Both callbacks capture this, so they must not outlive the workbench.
  return {[this] { Step(); },
          [this](Vec2 point) {
            referee->pendingTap = point;
            Step();
            Step();
          }};
}

}  // namespace pinfall::stages
