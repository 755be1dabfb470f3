#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/config/shop_ticket_config_asset.h"

namespace pinfall {

// The store products that layouts place by name. The ticket packs are simply the catalogue's first.
struct ProductIds {
  static constexpr std::string_view kStarterPack = ShopTicketConfigAsset::IAP_STARTER_PACK;
  static constexpr std::string_view kRemoveAds = "com.qelvo.removeads";
  static constexpr std::string_view kRemoveAdsBundle = "com.qelvo.removeadsbundle";
  static constexpr std::string_view kVip3 = "com.qelvo.vip3";
  static constexpr std::string_view kVip7 = "com.qelvo.vip7";
  static constexpr std::string_view kVip30 = "com.qelvo.vip30";
  static constexpr std::array kVipPasses{kVip3, kVip7, kVip30};
};

// What a product's buy button is called wherever it is sold: "Buy vip7".
inline std::string BuyButtonName(std::string_view productId) {
  return "Buy " + std::string(productId.substr(productId.rfind('.') + 1));
}

}  // namespace pinfall
