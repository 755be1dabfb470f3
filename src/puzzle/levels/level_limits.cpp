#include "puzzle/levels/level_limits.h"

#include <fmt/core.h>

#include "engine/physics/physics.h"
#include "puzzle/board/bar.h"

namespace pinfall {
namespace {

constexpr float kThinnestBar = 0.05f;
constexpr float kLongestBar = 40;
constexpr float kLongestChain = 40;
constexpr int kLargestBlast = 200;
constexpr float kGreatestPower = 10'000;
constexpr std::size_t kMostBarsInAHeap = 16;
constexpr int kMostBars = 500;
constexpr int kMostParts = 4000;

}  // namespace

void LevelLimits::CheckPlace(const LevelFile::MObject& object) {
  const Vec2 position = object.Position();
  if (!position.IsFinite() || std::max(std::abs(position.x), std::abs(position.y)) > kFarthest)
    throw object.Error("it lies far beyond the board");
}

void LevelLimits::CheckBarSize(const LevelFile::MObject& bar) {
  const Vec2 size = bar.Size();
  if (std::min(size.x, size.y) < kThinnestBar) throw bar.Error("it has no area");
  if (std::max(size.x, size.y) > kLongestBar) throw bar.Error("it is far larger than the board");
}

void LevelLimits::CheckBomb(const LevelFile::MObject& bolt) {
  if (bolt.BombEffectSize < 0 || bolt.BombEffectSize > kLargestBlast)
    throw bolt.Error(fmt::format("bombEffectSize must be from 0 to {}", kLargestBlast));
}

void LevelLimits::CheckPower(const LevelFile::MObject& turbine) {
  if (turbine.Power > kGreatestPower)
    throw turbine.Error(fmt::format("power must be {} at most", kGreatestPower));
}

void LevelLimits::CheckCrowding(const LevelFile::MObject& object, const Bar& built) {
  const SceneObject& bar = built.Object();
  if (Physics::OverlapBox(bar.Position(), object.Size(), bar.Angle(), MaskOf(bar.Layer())).size() >
      kMostBarsInAHeap)
    throw object.Error("it lies on too many bars of its own layer");
}

void LevelLimits::CountParts(const LevelFile::MObject& object, int count) {
  parts += count;
  if (parts > kMostParts) throw object.Error("the level has too many parts");
}

void LevelLimits::CountBar(const LevelFile::MObject& bar) {
  if (++bars > kMostBars) throw bar.Error("the level has too many bars");
}

void LevelLimits::CountChain(const LevelFile::MObject& start, const LevelFile::MObject& end) {
  CheckPlace(start);
  CheckPlace(end);
  const float length = Distance(start.Position(), end.Position());
  if (length > kLongestChain) throw start.Error("its chain is far longer than the board");
  // About a link for each unit, and the two ends.
  CountParts(start, static_cast<int>(length) + 2);
}

}  // namespace pinfall
