/*
 * Turns design files into finished stages. Loading parses each file of a folder, sorts the designs
 * by id and refuses twins. Spare holes go only into a copy, so one design can be tried with
 * several counts.
 */
#include "stages/design.h"

#include <fmt/core.h>

#include "puzzle/levels/level_file.h"

namespace pinfall::stages {
namespace {

constexpr float kSameBolt = 0.25f;
constexpr float kRowHeight = 5.6f;
constexpr float kRowSpacing = 1.3f;
constexpr int kLongestRow = 6;
// The level after the one that explains it.
constexpr int kFirstLevelWithBonusHole = 7;

}  // namespace

// Two digits make the order of ids the playing order below level 100: level_07_easy,
// level_07_hard, level_10_easy.
std::string Design::Id() const { return fmt::format("level_{:02}_{}", level, hard ? "hard" : "easy"); }

const Design::Bolt* Design::BoltAt(Vec2 point) const {
  const auto found =
      std::ranges::find_if(bolts, [point](const Bolt& bolt) { return Distance(bolt.at, point) < kSameBolt; });
  return found == bolts.end() ? nullptr : &*found;
}

int Design::MostSpareHoles() const {
  return spareCount.value_or(sparePlaces.empty() ? kLongestRow : static_cast<int>(sparePlaces.size()));
}

// Call it on a design, not on a finished stage, which would get its holes twice. A count beyond
// the listed places throws.
Design Design::WithSpareHoles(int count) const {
  Design stage = *this;
  if (!sparePlaces.empty()) {
    for (int i = 0; i < count; ++i) stage.items.push_back({ShapeID::hole, sparePlaces.at(i)});
    return stage;
  }
  const bool addsBonus = hard && level >= kFirstLevelWithBonusHole &&
                         std::ranges::count(items, ShapeID::bonus_hole, &Item::shape) == 0;
  const int length = count + addsBonus;
  for (int i = 0; i < length; ++i) {
    // Centres the row on x = 0: four holes stand at -1.95, -0.65, 0.65 and 1.95, a bonus hole
    // last.
    const float x = kRowSpacing * static_cast<float>(2 * i + 1 - length) / 2;
    stage.items.push_back({i < count ? ShapeID::hole : ShapeID::bonus_hole, {x, kRowHeight}});
  }
  return stage;
}

std::vector<Design> LoadDesigns(const Path& folder) {
  std::vector<Design> designs;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    for (Design& design : ParseDesigns(Files::Read(file).value_or(""), file.path().filename().string()))
      designs.push_back(std::move(design));
  }
  // The directory comes in no set order. Sorting also puts twins side by side, where the next
  // search looks for them.
  std::ranges::sort(designs, {}, &Design::Id);
  if (const auto twin = std::ranges::adjacent_find(designs, {}, &Design::Id); twin != designs.end())
    throw std::runtime_error(twin->Id() + " is designed twice");
  return designs;
}

}  // namespace pinfall::stages
