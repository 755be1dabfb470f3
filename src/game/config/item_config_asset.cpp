/*
 * Loads the shop's skin lists and looks skins up by type and id. The loaded object also holds the
 * shared looks of the same skins, so one pointer leads both to what is sold and to how it appears.
 */
#include "game/config/item_config_asset.h"

#include "engine/core/resources.h"
#include "game/config/item_data_asset.h"
#include "game/config/shared_asset.h"
#include "game/data/entries.h"

namespace pinfall {

std::shared_ptr<ItemConfigAsset> ItemConfigAsset::Load() {
  return SharedAsset<ItemConfigAsset>([] {
    auto asset = Resources::Load<ItemConfigAsset>("config/skins.json");
    // This member is not among the record's PINFALL_FIELDS, so it is filled separately here.
    asset.itemDataAsset = ItemDataAsset::Load();
    return asset;
  });
}

const ShopData* ItemConfigAsset::GetItem(std::string_view id, ItemType type) const {
  switch (type) {
    case ItemType::Hat:
      return GetHatById(id);
    case ItemType::Screw:
      return GetScrewById(id);
    case ItemType::Background:
      return GetBackgroundById(id);
  }
  // Reached only by a value outside the enum, since each named type returns above.
  return nullptr;
}

const ShopData* ItemConfigAsset::GetHatById(std::string_view id) const {
  return FindEntryIgnoringCase(hats, &ShopData::id, id);
}

const ShopData* ItemConfigAsset::GetScrewById(std::string_view id) const {
  return FindEntryIgnoringCase(screws, &ShopData::id, id);
}

const ShopData* ItemConfigAsset::GetBackgroundById(std::string_view id) const {
  return FindEntryIgnoringCase(backgrounds, &ShopData::id, id);
}

}  // namespace pinfall
