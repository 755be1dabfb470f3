/*
 * Loads the packaged content into a `DataHolder` and passes it on to `GameService`. The template's
 * pointers have to be set by the time `Awake` runs, since it hands over whatever they hold.
 */
#include "game/services/data_holder.h"

#include "game/config/bar_config_asset.h"
#include "game/config/booster_config_asset.h"
#include "game/config/item_config_asset.h"
#include "game/config/item_data_asset.h"
#include "game/config/level_config_asset.h"

namespace pinfall {

void DataHolder::Awake() {
  GameService& service = GameService::Instance();
  service.boosterConfigAsset = boosterConfigAsset;
  service.barConfigAsset = barConfigAsset;
  service.itemDataAsset = itemDataAsset;
  service.itemConfigAsset = itemConfigAsset;
  service.levelConfigAsset = levelConfigAsset;
  // Comes last, so that the update cannot begin before the service has its assets.
  GameService::StartUpdateLevelConfig();
}

Template DataHolderTemplate() {
  return {"DataHolder", [](SceneObject& root) {
            auto& holder = root.Add<DataHolder>();
            holder.boosterConfigAsset = BoosterConfigAsset::Load();
            holder.barConfigAsset = BarConfigAsset::Load();
            holder.itemDataAsset = ItemDataAsset::Load();
            holder.itemConfigAsset = ItemConfigAsset::Load();
            holder.levelConfigAsset = LevelConfigAsset::Load();
          }};
}

}  // namespace pinfall
