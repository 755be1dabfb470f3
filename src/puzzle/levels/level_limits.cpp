/*
 * Refuses levels that would overload the physics or memory. The static checks judge one object by
 * itself, while the counting methods add to totals kept in the instance and throw once a total
 * passes its limit. One instance must therefore serve a whole read, and the next read needs a new
 * one.
 */
#include "puzzle/levels/level_limits.h"

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace pinfall {
namespace {

constexpr float kThinnestBar = 0.05f;
constexpr float kLongestBar = 40;
constexpr float kLongestChain = 40;
constexpr int kLargestBlast = 200;
constexpr float kGreatestPower = 10'000;
constexpr int kMostBars = 500;
constexpr float kMostBarArea = 3000;
constexpr int kMostParts = 4000;
constexpr int kMostOverlaps = 40'000;
constexpr int kSameLayerWeight = 100;
constexpr std::size_t kMostEntanglements = 8;

}  // namespace

void LevelLimits::CheckPlace(const LevelFile::MObject& object) {
  const Vec2 position = object.Position();
  // The finite test is needed because NaN compares false with everything and would pass the
  // distance test.
  if (!position.IsFinite() || std::max(std::abs(position.x), std::abs(position.y)) > kFarthest)
    throw object.Error("it lies far beyond the board");
}

void LevelLimits::CheckBarSize(const LevelFile::MObject& bar) {
  const Vec2 size = bar.Size();
  // Catches negative sizes as well as zero.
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

void LevelLimits::CountParts(const LevelFile::MObject& object, int count) {
  parts += count;
  if (parts > kMostParts) throw object.Error("the level has too many parts");
}

void LevelLimits::CountBar(const LevelFile::MObject& bar) {
  // Two bars of 40 by 40 each pass `CheckBarSize`, but together cover 3200, so the second one
  // throws.
  barArea += bar.Size().x * bar.Size().y;
  if (++bars > kMostBars || barArea > kMostBarArea)
    throw bar.Error("the level has too many bars, or too large ones");
}

void LevelLimits::CountChain(const LevelFile::MObject& start, const LevelFile::MObject& end) {
  // Both places are checked first, which keeps the length finite and its cast to `int` valid. A
  // length of 3.7 counts as 5 parts.
  CheckPlace(start);
  CheckPlace(end);
  const float length = Distance(start.Position(), end.Position());
  if (length > kLongestChain) throw start.Error("its chain is far longer than the board");
  // About a link for each unit, and the two ends.
  CountParts(start, static_cast<int>(length) + 2);
}

void LevelLimits::CountOverlaps(const LevelFile::MObject& object, Vec2 center, Vec2 size, float angle) {
  for (const Collider* other : Physics::OverlapBox(center, size, angle)) {
    // Bar layers start at a `Deep` of 1, so objects with 0 or less never share one.
    const bool sharesLayer =
        object.Deep > 0 && other->Object().Layer() == BoardLayer::Of(static_cast<BarLayer>(object.Deep));
    // 400 overlaps within one layer reach 40,000, which still passes; one more of either kind
    // throws.
    overlaps += sharesLayer ? kSameLayerWeight : 1;
  }
  if (overlaps > kMostOverlaps) throw object.Error("too many things lie on top of each other");
}

void LevelLimits::CountEntanglements(const LevelFile::MObject& bar, Vec2 center, float angle) {
  const LayerMask ownLayer = MaskOf(BoardLayer::Of(static_cast<BarLayer>(bar.Deep)));
  // Only the middle third is tested, so bars that merely touch at their edges don't count: a bar
  // of 3 by 1.5 is tested as 1 by 0.5. Other layers are left out, as bars of different layers
  // don't collide.
  entanglements += Physics::OverlapBox(center, bar.Size() / 3, angle, ownLayer).size();
  if (entanglements > kMostEntanglements)
    throw bar.Error("too many bars of one layer are stuck in each other");
}

}  // namespace pinfall
