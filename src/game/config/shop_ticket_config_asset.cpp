/*
 * Finds packs by store product id or by shop position, in a list read from packaged JSON on first
 * use.
 */
#include "game/config/shop_ticket_config_asset.h"

#include <algorithm>

#include "engine/core/resources.h"
#include "game/config/shared_asset.h"

namespace pinfall {

std::shared_ptr<ShopTicketConfigAsset> ShopTicketConfigAsset::Load() {
  return SharedAsset<ShopTicketConfigAsset>(
      [] { return Resources::Load<ShopTicketConfigAsset>("config/packs.json"); });
}

const ShopTicketItemData* ShopTicketConfigAsset::GetShopTicketItemData(std::string_view packageId) const {
  // Letter case counts. The result points into `datas`, so changing that list can leave it
  // dangling.
  const auto pack = std::ranges::find(datas, packageId, &ShopTicketItemData::packageId);
  return pack == datas.end() ? nullptr : &*pack;
}

const ShopTicketItemData* ShopTicketConfigAsset::GetShopTicketItemData(int index) const {
  return index >= 0 && index < std::ssize(datas) ? &datas[index] : nullptr;
}

}  // namespace pinfall
