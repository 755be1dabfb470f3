/*
 * Builds the looks of the skins from the same `config/skins.json` that the shop data comes from.
 * Each row is first read into a flat record and then turned into sprites and a template, so that a
 * look-up only has to search a finished list.
 */
#include "game/config/item_data_asset.h"

#include "engine/core/resources.h"
#include "game/config/shared_asset.h"
#include "game/data/entries.h"

namespace pinfall {
namespace {

struct LookRow {
  std::string id;
  ItemType itemType = ItemType::Hat;
  std::string icon;
  // Absent means that the icon serves as the thumbnail too. An empty string still counts as given
  // and does not fall back to the icon.
  std::optional<std::string> thumbnail;
  std::string customData;
  float offsetX = 0;
  float offsetY = 0;
  PINFALL_FIELDS(id, itemType, icon, thumbnail, customData, offsetX, offsetY)
};

std::vector<ItemData> ReadLooks(const Json& rows) {
  std::vector<ItemData> looks;
  for (const LookRow& row : FromJson<std::vector<LookRow>>(rows)) {
    // Made once per row and used for the template, the icon and, where none is named, the
    // thumbnail.
    const Sprite icon(row.icon);
    looks.push_back({.id = row.id,
                     .itemType = row.itemType,
                     .prefab = SkinTemplate(row.itemType, row.id, icon),
                     .icon = icon,
                     .thumbnail = row.thumbnail ? Sprite(*row.thumbnail) : icon,
                     .customData = row.customData,
                     .offset = {row.offsetX, row.offsetY}});
  }
  return looks;
}

}  // namespace

std::shared_ptr<ItemDataAsset> ItemDataAsset::Load() {
  return SharedAsset<ItemDataAsset>([] {
    const Json file = Resources::LoadJson("config/skins.json");
    // The braces fill the members by position, so the lists must stand in the order in which the
    // class declares them. All three have the same type, and a swap would still compile.
    return ItemDataAsset{ReadLooks(file["hats"]), ReadLooks(file["screws"]), ReadLooks(file["backgrounds"])};
  });
}

const ItemData* ItemDataAsset::GetItem(std::string_view id, ItemType type) const {
  switch (type) {
    case ItemType::Hat:
      return GetHatById(id);
    case ItemType::Screw:
      return GetScrewById(id);
    case ItemType::Background:
      return GetBackgroundById(id);
  }
  return nullptr;
}

const ItemData* ItemDataAsset::GetHatById(std::string_view id) const {
  return FindEntryIgnoringCase(hats, &ItemData::id, id);
}

const ItemData* ItemDataAsset::GetScrewById(std::string_view id) const {
  return FindEntryIgnoringCase(screws, &ItemData::id, id);
}

const ItemData* ItemDataAsset::GetBackgroundById(std::string_view id) const {
  return FindEntryIgnoringCase(backgrounds, &ItemData::id, id);
}

}  // namespace pinfall
