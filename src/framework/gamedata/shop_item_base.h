#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace pinfall {

template <class Kind>
struct ItemSkinBase {
  std::string skinId;
  Template skinObj;
  Sprite avatar;
  Kind skinType{};
};

// A shop's list of skins.
template <class Skin, class Kind>
  requires std::derived_from<Skin, ItemSkinBase<Kind>>
struct ShopItemBase {
  std::vector<Skin> skins;

  // For whoever edits the list: a skin without an id takes its template's name.
  void FillMissingIds() {
    for (Skin& skin : skins) {
      if (skin.skinObj && skin.skinId.empty()) skin.skinId = skin.skinObj.name;
    }
  }
};

}  // namespace pinfall
