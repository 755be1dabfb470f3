#pragma once

#include "game/services/game_service.h"

namespace pinfall {

// Hands the content assets to `GameService` as it wakes, and starts the update of the level table.
class DataHolder : public Component {
 public:
  std::shared_ptr<BoosterConfigAsset> boosterConfigAsset;
  std::shared_ptr<BarConfigAsset> barConfigAsset;
  std::shared_ptr<ItemDataAsset> itemDataAsset;
  std::shared_ptr<ItemConfigAsset> itemConfigAsset;
  std::shared_ptr<LevelConfigAsset> levelConfigAsset;

 private:
  void Awake() override;
};

// An object whose holder has the packaged assets.
Template DataHolderTemplate();

}  // namespace pinfall
