#pragma once

#include <vector>

#include "puzzle/board/level_object.h"
#include "puzzle/board/vocabulary.h"

namespace pinfall {

// The root of a built level: starts its pieces, and records and undoes them all together.
class Level : public Component {
 public:
  // Sorted by name once `Init` has run.
  std::vector<Handle<LevelObject>> levelObjects;

  // Once the level is built. May start the lightning strikes and bomb drops that the player has earned.
  virtual void Init();
  virtual Routine DelayedActiveColliders();

  // Before each move.
  void Record();
  void Undo() { StartRoutine(IUndo()); }
  Routine IUndo();
  bool CanUndo() const;

  // The bolts that the level began with.
  int TotalZarov() const { return totalZarov; }
  void HightlightZarov(bool highlight);

  // Gathers the pieces on and below the root that are active.
  void FindLevelObjects();
  void Clear() { levelObjects.clear(); }
  // For designers: gathers, and lets every bar read its layer again.
  void FixLevel();

  // Begins a mechanic that many times.
  static void InvokeMechanic(Mechanic mechanic, int count);
  void CheckLightningStrikeBooster();
  void CheckBombBooster();
  static void CheckWinningStreakBooster();

 private:
  int totalZarov = 0;
};

}  // namespace pinfall
