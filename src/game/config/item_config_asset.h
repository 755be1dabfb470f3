#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record.h"

namespace pinfall {

enum class ItemType { Hat, Screw, Background };

constexpr auto EnumNames(ItemType) {
  using enum ItemType;
  return std::array{EnumEntry{Hat, "Hat"}, EnumEntry{Screw, "Screw"}, EnumEntry{Background, "Background"}};
}

// Everyone owns a `Free` skin. The other kinds only choose how a locked skin looks in the shop.
enum class UnlockType { Free, Progression, VideoReward, IAP, Lock, Coin };

constexpr auto EnumNames(UnlockType) {
  using enum UnlockType;
  return std::array{EnumEntry{Free, "Free"},
                    EnumEntry{Progression, "Progression"},
                    EnumEntry{VideoReward, "VideoReward"},
                    EnumEntry{IAP, "IAP"},
                    EnumEntry{Lock, "Lock"},
                    EnumEntry{Coin, "Coin"}};
}

// A skin as the shop sells it.
struct ShopData {
  // No hat. The shop adds this cell itself, so the catalogue does not list it.
  static constexpr char EMPTY[] = "empty";
  // The screw and the background that a new player has.
  static constexpr char DEFAULT[] = "Default";

  std::string id;
  std::string name;
  ItemType itemType = ItemType::Hat;
  UnlockType unlockType = UnlockType::Free;
  // The price in tickets.
  int unlockValue = 0;
  PINFALL_FIELDS(id, name, itemType, unlockType, unlockValue)
};

class ItemDataAsset;

// Which skins exist, in shop order. Look-ups ignore letter case and give null for an unknown id.
class ItemConfigAsset {
 public:
  std::shared_ptr<ItemDataAsset> itemDataAsset;
  std::vector<ShopData> hats;
  std::vector<ShopData> screws;
  std::vector<ShopData> backgrounds;
  PINFALL_FIELDS(hats, screws, backgrounds)

  // This run's copy of `config/skins.json`.
  static std::shared_ptr<ItemConfigAsset> Load();

  const ShopData* GetItem(std::string_view id, ItemType type) const;
  const ShopData* GetHatById(std::string_view id) const;
  const ShopData* GetScrewById(std::string_view id) const;
  const ShopData* GetBackgroundById(std::string_view id) const;
};

}  // namespace pinfall
