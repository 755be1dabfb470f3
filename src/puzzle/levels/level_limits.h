#pragma once

#include "puzzle/levels/level_file.h"

namespace pinfall {

// Keeps one read within what physics and memory can take. The limits lie far beyond any playable level. Each
// check throws a `LevelError` that names the object.
class LevelLimits {
 public:
  // From the board's centre, in world units.
  static constexpr float kFarthest = 100;

  static void CheckPlace(const LevelFile::MObject& object);
  static void CheckBarSize(const LevelFile::MObject& bar);
  static void CheckBomb(const LevelFile::MObject& bolt);
  static void CheckPower(const LevelFile::MObject& turbine);

  // For every object, pin and chain link, before it is made.
  void CountParts(const LevelFile::MObject& object, int count = 1);
  void CountBar(const LevelFile::MObject& bar);
  void CountChain(const LevelFile::MObject& start, const LevelFile::MObject& end);
  // For whatever is about to cover that part of the world. The work of a step grows with the pairs that
  // overlap, most of all with bars of one layer.
  void CountOverlaps(const LevelFile::MObject& object, Vec2 center, Vec2 size = {0.5f, 0.5f},
                     float angle = 0);
  // For a bar with a traced outline, whose many parts all meet those of a bar that it is stuck in.
  void CountEntanglements(const LevelFile::MObject& bar, Vec2 center, float angle);

 private:
  int parts = 0;
  int bars = 0;
  float barArea = 0;
  int overlaps = 0;
  std::size_t entanglements = 0;
};

}  // namespace pinfall
