/*
 * Reads the boosters from `config/boosters.json` in file order, finds one by its id and works out
 * what its next use costs.
 */
#include "game/config/booster_config_asset.h"

#include "engine/core/resources.h"
#include "game/config/shared_asset.h"
#include "game/data/entries.h"

namespace pinfall {
namespace {

BoosterConfig ReadBooster(const Json& row) {
  return {.id = row["id"].AsString(),
          .name = row["name"].AsString(),
          .description = row["description"].AsString(),
          .tutotialDescription = row["tutotialDescription"].AsString(),
          .icon = Sprite(row["icon"].AsString()),
          .iconInGame = Sprite(row["iconInGame"].AsString()),
          .unlockLevel = FromJson<int>(row["unlockLevel"]),
          .prices = FromJson<std::vector<int>>(row["prices"])};
}

}  // namespace

int BoosterConfig::PriceAfter(int usedTimes) const {
  const int last = static_cast<int>(prices.size()) - 1;
  // Clamps the count to the list: with prices {1, 2, 3}, no uses give 1 and seven uses give 3,
  // while a negative count gives the first price. For an empty list `last` is -1, the index
  // becomes 0 and at() throws.
  return prices.at(std::max(0, std::min(usedTimes, last)));
}

std::shared_ptr<BoosterConfigAsset> BoosterConfigAsset::Load() {
  return SharedAsset<BoosterConfigAsset>([] {
    const Json file = Resources::LoadJson("config/boosters.json");
    BoosterConfigAsset asset;
    for (const Json& row : file["configs"].AsArray()) asset.configs.push_back(ReadBooster(row));
    return asset;
  });
}

const BoosterConfig* BoosterConfigAsset::GetBoosterConfig(std::string_view id) const {
  return FindEntry(configs, &BoosterConfig::id, id);
}

}  // namespace pinfall
