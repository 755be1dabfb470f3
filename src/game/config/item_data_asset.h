#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/config/item_config_asset.h"

namespace pinfall {

// A skin as it is shown.
struct ItemData {
  std::string id;
  ItemType itemType = ItemType::Hat;
  // A hat is an interface image that stands on its pivot; a screw is a sprite that is sorted like the
  // renderer it is put under. A background has none.
  Template prefab;
  // For a background, the whole picture behind the board.
  Sprite icon;
  // What fits a shop cell: the icon, or a background's small copy.
  Sprite thumbnail;
  std::string customData;
  // Shifts the icon in its shop cell.
  Vec2 offset;
};

// The skins' looks. Look-ups ignore letter case and give null for an unknown id.
class ItemDataAsset {
 public:
  std::vector<ItemData> hats;
  std::vector<ItemData> screws;
  std::vector<ItemData> backgrounds;

  // This run's copy of `config/skins.json`.
  static std::shared_ptr<ItemDataAsset> Load();

  const ItemData* GetItem(std::string_view id, ItemType type) const;
  const ItemData* GetHatById(std::string_view id) const;
  const ItemData* GetScrewById(std::string_view id) const;
  const ItemData* GetBackgroundById(std::string_view id) const;
  bool HasHat(std::string_view id) const { return GetHatById(id) != nullptr; }
  bool HasScrew(std::string_view id) const { return GetScrewById(id) != nullptr; }
  bool HasBackground(std::string_view id) const { return GetBackgroundById(id) != nullptr; }
};

// The template of a skin with that picture.
Template SkinTemplate(ItemType type, const std::string& id, const Sprite& picture);

}  // namespace pinfall
