/*
 * Holds the editor's longer tasks: saving, stepping through `objectsToUpdate` and converting old
 * levels. `GenerateCircle` is the shared pass, which returns to the editor objects, generates the
 * level, names it and holds its bars still. Saving and converting run it twice for each level,
 * with a frame in between.
 */
#include "engine/core/log.h"
#include "puzzle/board/bar.h"
#include "puzzle/tools/level_editor_manager.h"

namespace pinfall {
namespace {

constexpr int kSettleFrames = 2;

Routine Frames(int count) {
  while (count-- > 0) co_await NextFrame();
}

}  // namespace

// The routines take the name by value, because a reference could dangle once this call has
// returned and they are still waiting.
void LevelEditorManager::Save(const std::string& levelName) { Runner().StartRoutine(ISave(levelName)); }

// The editor hides itself while a level is shown, so the passes run on the creator.
Routine LevelEditorManager::ISave(std::string levelName) {
  co_await GenerateCircle(levelName);
  co_await NextFrame();
  co_await GenerateCircle(levelName);
  Log::Info("Ready to store as {}", TemplateName(levelName));
}

// The generated level is held still as a whole, as a stored level must be until it is played.
Routine LevelEditorManager::GenerateCircle(std::string levelName) {
  co_await NextFrame();
  // The pass before has hidden the editor objects, and generating needs them shown.
  Back();
  co_await NextFrame();
  co_await Generate();
  co_await Frames(kSettleFrames);
  creator->Object().name = levelName;
  for (Bar* bar : creator->Object().GetAllInChildren<Bar>()) {
    bar->SetTrigger(true);
    bar->physicBody->SetSimulated(false);
  }
  co_await Frames(kSettleFrames);
}

void LevelEditorManager::NextLevel() {
  // `index` starts at -1, so the first step opens entry 0. With three entries, the steps stop at
  // 2.
  if (index + 1 >= std::ssize(objectsToUpdate)) return;
  ++index;
  Back();
  Load(objectsToUpdate[index] ? objectsToUpdate[index]->name : "");
}

void LevelEditorManager::PreviusLevel() {
  // An index just past the end is let through, since it is lowered before use: 3 of three entries
  // becomes 2.
  if (index <= 0 || index > std::ssize(objectsToUpdate)) return;
  --index;
  Back();
  Load(objectsToUpdate[index] ? objectsToUpdate[index]->name : "");
}

void LevelEditorManager::SaveLevel() {
  if (index < 0 || index >= std::ssize(objectsToUpdate) || !objectsToUpdate[index]) return;
  Save(objectsToUpdate[index]->name);
}

void LevelEditorManager::UpdateToPolygon() {
  for (const LevelEditorObject& object : Alive(gameObjects)) {
    if (object.objectType != CurrentObjectType::Bar) continue;
    auto* bar = object.Object().Get<LevelEditorBarObject>();
    if (!bar) continue;
    // The old outline has to be gone before `FixBarType` runs. The box is only disabled, so a
    // second run still finds the one it requires.
    if (auto* outline = bar->Object().Get<PolygonCollider>()) DestroyNow(*outline);
    bar->Object().Require<BoxCollider>().SetEnabled(false);
    bar->FixBarType();
  }
}

Routine LevelEditorManager::UpdateOldLevels() {
  // The loop walks a copy, since it waits across frames and a change to the member would break its
  // iterators.
  for (const Handle<SceneObject>& entry : std::vector(objectsToUpdate)) {
    const std::string name = entry ? entry->name : "";
    Load(name);
    co_await NextFrame();
    UpdateToPolygon();
    co_await GenerateCircle(name);
    co_await NextFrame();
    co_await GenerateCircle(name);
  }
}

}  // namespace pinfall
