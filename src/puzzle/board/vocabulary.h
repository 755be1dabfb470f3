#pragma once

#include <array>

#include "engine/core/record.h"
#include "framework/utils/quaternion_util.h"
#include "game/config/bar_config_asset.h"

namespace pinfall {

// A timed effect that blocks taps while it runs.
enum class Mechanic { None, LightningStrike, Bomb };

constexpr auto EnumNames(Mechanic) {
  return std::array{EnumEntry{Mechanic::None, "None"},
                    EnumEntry{Mechanic::LightningStrike, "LightningStrike"},
                    EnumEntry{Mechanic::Bomb, "Bomb"}};
}

struct BoardTag {
  static constexpr char kBar[] = "Bar";
  static constexpr char kBolt[] = "Bolt";
  // The zone round the board. A bar that enters it has left.
  static constexpr char kWall[] = "Wall";
  // What a bar collects by touch, other than keys.
  static constexpr char kItem[] = "Item";
  static constexpr char kKey[] = "Key";
  static constexpr char kChainCircle[] = "ChainCircle";
};

// The board's physics layers.
struct BoardLayer {
  // Also the tap circles of bolts and turbines.
  static constexpr int kBolt = 6;
  static constexpr int kChain = 7;
  static constexpr int kHole = 8;
  static constexpr int kFirstBar = 9;
  static constexpr int kLastBar = 18;

  static constexpr int Of(BarLayer layer) { return kFirstBar + static_cast<int>(layer) - 1; }
  // Names the layers and says which of them meet. Needed before the first step of a board.
  static void SetUp();
};

// A turn in the board's plane.
Quaternion RotationOf(const SceneObject& object);

}  // namespace pinfall
