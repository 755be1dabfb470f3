#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "puzzle/board/bolt.h"

namespace pinfall {

// A bomb on a bolt. It counts the bars that leave the board, then blows away the bolts around it.
class BombMechanic : public LevelObject {
 public:
  struct BombHistory : History {
    int count = 0;
  };

  static constexpr char kCalmState[] = "Bomb";
  static constexpr char kUrgentState[] = "BombTimeout";

  Handle<Animator> animator;
  Handle<WorldText> txtCount;
  // Marks the blast square.
  Handle<SpriteRenderer> size;
  // At the bomb, and at each bolt that it takes.
  Template explosion;
  Template othersExplosion;

  using LevelObject::Init;
  // Locks the bolt for good. The blast is a square with sides of `blastSize`.
  void Init(Bolt& bolt, int bombCount, int blastSize);
  void RefreshView();
  void OnPieceRelease();
  // Does nothing when it has gone off already.
  void Explose();
  static void CreateExplosion(const Template& effect, Vec2 position);

  std::unique_ptr<History> CreateHistory() const override;
  void ApplyHistory(const History& history) override;
  void OnAfterUndo() override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  static Routine IBlast(std::vector<Handle<Bolt>> bolts, Template effect);

  int boomMechanicCount = 0;
  int effectSize = 0;
  Handle<Bolt> boltRoot;
  // The bolts that its blast takes.
  std::vector<Handle<Bolt>> disableZarov;
  RoutineHandle IEProcess;
  bool hasGoneOff = false;
};

}  // namespace pinfall
