#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record.h"

namespace pinfall {

// One pack: what a store product grants.
struct ShopTicketItemData {
  std::string id;
  int ticketAmount = 0;
  bool removeAds = false;
  // Shown until the store tells its own price.
  std::string price;
  // The store's product id.
  std::string packageId;
  // Sent when the pack is bought.
  std::string analyticEventId;
  // Which picture a ticket pack has in the shop.
  int viewIndex = 0;
  int vipDays = 0;
  PINFALL_FIELDS(id, ticketAmount, removeAds, price, packageId, analyticEventId, viewIndex, vipDays)
};

struct ShopTicketConfigAsset {
  static constexpr char IAP_STARTER_PACK[] = "com.qelvo.starterpack";
  static constexpr char IAP_HARD_LEVEL_OFFER[] = "com.qelvo.hardleveloffer";

  // In shop order, the six ticket packs first.
  std::vector<ShopTicketItemData> datas;
  PINFALL_FIELDS(datas)

  // This run's copy of `config/packs.json`.
  static std::shared_ptr<ShopTicketConfigAsset> Load();

  // Null when there is none.
  const ShopTicketItemData* GetShopTicketItemData(std::string_view packageId) const;
  const ShopTicketItemData* GetShopTicketItemData(int index) const;
};

}  // namespace pinfall
