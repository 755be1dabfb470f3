#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace pinfall {

struct BoosterConfig {
  static constexpr char UNLOCK_HOLE[] = "UNLOCK_HOLE";
  static constexpr char BONUS_60S[] = "BONUS_60S";
  static constexpr char UNDO[] = "UNDO";
  static constexpr char UNSCREW[] = "UNSCREW";
  static constexpr char RETRY[] = "RETRY";
  static constexpr char HAMMER[] = "HAMMER";
  static constexpr char LIGHTNING_STRIKE[] = "LIGHTNING_STRIKE";
  static constexpr char BOMB[] = "BOMB";
  static constexpr std::array<std::string_view, 8> BoosterIds{
      UNLOCK_HOLE, BONUS_60S, UNDO, UNSCREW, RETRY, HAMMER, LIGHTNING_STRIKE, BOMB};

  std::string id;
  std::string name;
  // For the offer popup and for the tutorial.
  std::string description;
  std::string tutotialDescription;
  Sprite icon;
  Sprite iconInGame;
  // The level number from which the booster is available.
  int unlockLevel = 0;
  // Tickets by use count; never empty.
  std::vector<int> prices;

  // The price after that many uses. The last price repeats.
  int PriceAfter(int usedTimes) const;
  // True for the boosters that are chosen before a level and act as it starts.
  static bool IsPreLevel(std::string_view id) { return id == LIGHTNING_STRIKE || id == BOMB; }
};

class BoosterConfigAsset {
 public:
  using BoosterConfig = pinfall::BoosterConfig;

  std::vector<BoosterConfig> configs;

  // This run's copy of `config/boosters.json`.
  static std::shared_ptr<BoosterConfigAsset> Load();

  // Null for an unknown id. Letter case counts.
  const BoosterConfig* GetBoosterConfig(std::string_view id) const;
};

}  // namespace pinfall
