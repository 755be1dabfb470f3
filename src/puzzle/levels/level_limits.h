#pragma once

#include "puzzle/levels/level_file.h"

namespace pinfall {

class Bar;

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
  // Bars of one layer that lie on each other meet in every pair of their parts.
  static void CheckCrowding(const LevelFile::MObject& object, const Bar& built);

  // For every object, pin and chain link, before it is made.
  void CountParts(const LevelFile::MObject& object, int count = 1);
  void CountBar(const LevelFile::MObject& bar);
  void CountChain(const LevelFile::MObject& start, const LevelFile::MObject& end);

 private:
  int parts = 0;
  int bars = 0;
};

}  // namespace pinfall
