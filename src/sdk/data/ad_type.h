/*
 * Names the kinds of ad. The texts go into the keys of the stored ad counts, so a changed text
 * would orphan its count.
 */
#pragma once

#include <array>

#include "engine/core/record.h"

namespace pinfall::sdk {

// Numbered differently from the ads service's.
enum class AdType { Banner, Interstitial, Reward, AppOpen };

constexpr auto EnumNames(AdType) {
  using enum AdType;
  return std::array{EnumEntry{Banner, "Banner"}, EnumEntry{Interstitial, "Interstitial"},
                    EnumEntry{Reward, "Reward"}, EnumEntry{AppOpen, "AppOpen"}};
}

}  // namespace pinfall::sdk
