/*
 * Drives the pieces of a level as one group. `Init` gathers them into `levelObjects`, and
 * recording, undoing and switching on colliders all walk that list, so a piece that it lacks takes
 * part in none of these. The bolt highlight searches the scene instead.
 */
#include "puzzle/board/level.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/bolt.h"

namespace pinfall {
namespace {

constexpr float kColliderDelay = 0.1f;
constexpr float kUndoSettleTime = 0.1f;

}  // namespace

void Level::Init() {
  FindLevelObjects();
  totalZarov = static_cast<int>(Object().GetAllInChildren<Bolt>().size());
  Log::Info("totalZarov: {}", totalZarov);
  // Sorted before the loop below, so pieces start in name order whatever their case. Equal names
  // come in no fixed order.
  std::ranges::sort(levelObjects, {}, [](const auto& piece) { return ToLower(piece->Object().name); });
  for (LevelObject& piece : Alive(levelObjects)) piece.Init();

  CheckLightningStrikeBooster();
  CheckBombBooster();
  CheckWinningStreakBooster();
  StartRoutine(DelayedActiveColliders());
}

Routine Level::DelayedActiveColliders() {
  co_await Seconds(kColliderDelay);
  // Every piece finishes `UpdateCollisions` before the first `ActiveCollider`, with the end of a
  // frame in between.
  for (LevelObject& piece : Alive(levelObjects)) piece.UpdateCollisions();
  co_await EndOfFrame();
  for (LevelObject& piece : Alive(levelObjects)) piece.ActiveCollider();
}

void Level::Record() {
  for (LevelObject& piece : Alive(levelObjects)) piece.Record();
}

// Joints are rebuilt only after every piece is back, or a bolt would pin what is no longer under it.
Routine Level::IUndo() {
  for (LevelObject& piece : Alive(levelObjects)) piece.Undo();
  co_await Seconds(kUndoSettleTime);
  for (LevelObject& piece : Alive(levelObjects)) piece.OnAfterUndo();
}

bool Level::CanUndo() const {
  // One piece with a snapshot is enough, and an empty handle counts as none.
  return std::ranges::any_of(levelObjects, [](const auto& piece) { return piece && piece->CanUndo(); });
}

void Level::HightlightZarov(bool highlight) {
  for (Bolt* bolt : Object().GetAllInChildren<Bolt>()) bolt->Hightlight(highlight);
}

void Level::FindLevelObjects() { levelObjects = Handles(Object().GetAllInChildren<LevelObject>()); }

void Level::FixLevel() {
  FindLevelObjects();
  for (Bar* bar : Object().GetAllInChildren<Bar>()) bar->RereadLayer();
}

}  // namespace pinfall
