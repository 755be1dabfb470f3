/*
 * Drives a cell of a skin shop: it takes a skin's data, picks the look for its lock state and
 * shows its picture or name and its price. `Init` stores the data and calls the virtual `Refresh`,
 * which leads through `CheckUnlockStatus` to the subclass's look. Ownership comes from the user
 * data, so a later `Refresh` is enough after an unlock or a change of equipment. A click on a skin
 * raises `OnSelected` and logs an impression.
 */
#include "screens/skins/shop_item.h"

#include "engine/core/strings.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_analytics_helper.h"
#include "game/data/user_data_service.h"

namespace pinfall {
namespace {

// An id that begins with its kind does not name the kind twice.
std::string ImpressionName(const ShopData& skin) {
  const auto named = [&skin](std::string_view format) {
    // Lower case comes first, as the replacements match lower-case text: "hat_hat_3" becomes
    // "hat_3".
    return ToLower(MivoAnalyticsHelper::Format(format, skin.id));
  };
  switch (skin.itemType) {
    case ItemType::Hat:
      return ReplaceAll(named(MivoEventNames::impression_skin_hat_x), "hat_hat", "hat");
    case ItemType::Screw:
      return ReplaceAll(named(MivoEventNames::impression_skin_screw_x), "screw_screw", "screw");
    case ItemType::Background:
      // The id may begin with either word, so "bg_bg_2" and "bg_background_2" both become "bg_2".
      return ReplaceAll(ReplaceAll(named(MivoEventNames::impression_skin_bg_x), "bg_bg", "bg"),
                        "bg_background", "bg");
  }
  return {};
}

}  // namespace

// Doesn't redraw the cell: the caller must follow with `Refresh`.
void ShopItem::SetSelect(bool isSelected, bool notify) {
  IsSelected = isSelected;
  if (isSelected && notify) OnItemSelected();
}

void ShopItem::Init(const ShopData& item) {
  data = item;
  Refresh();
}

void ShopItem::Refresh() {
  if (data) CheckUnlockStatus();
}

void ShopItem::CheckUnlockStatus() {
  // An owned skin is selectable whatever its unlock type.
  if (IsUnlocked(data->id)) return SetSelectable();
  switch (data->unlockType) {
    case UnlockType::Free:
      return SetSelectable();
    case UnlockType::Progression:
      return IsPassProgression(data->id) ? SetVideoAdsLock() : SetProgressionLock();
    case UnlockType::VideoReward:
      return SetVideoAdsLock();
    case UnlockType::IAP:
      return SetIAPLock();
    case UnlockType::Lock:
      return SetLock();
    case UnlockType::Coin:
      return SetCoinLock();
  }
}

void SkinItem::OnItemSelected() {
  ShopItem::OnItemSelected();
  AnalyticService::Log(ImpressionName(*data));
}

void SkinItem::Init(const ShopData& item) {
  const ItemData* visual = ShowSkin(item);
  if (!visual) return;
  // Needs the sprite that `ShowSkin` has just set.
  iconImage->SetNativeSize();
  iconImage->Object().SetLocalPosition(visual->offset);
}

const ItemData* SkinItem::ShowSkin(const ShopData& item) {
  ShopItem::Init(item);
  Object().name = item.id;
  nameText->text = item.name;
  priceText->text = std::to_string(UnlockPrice(item));

  const ItemData* visual = itemConfigAsset->GetItem(item.id, item.itemType);
  iconImage->Object().SetActive(visual != nullptr);
  nameText->Object().SetActive(visual == nullptr);
  if (visual) {
    iconImage->sprite = visual->thumbnail;
  } else {
    Log::Info("Cannot find asset with id {0} - {1}", item.id,
              EnumNames(item.itemType)[static_cast<int>(item.itemType)].name);
  }
  return visual;
}

void SkinItem::Refresh() {
  ShopItem::Refresh();
  selectedIcon->SetActive(IsSelected);
}

bool SkinItem::IsUnlocked(std::string_view id) {
  // The kind comes from `data`, so `Init` must have run.
  return UserDataService::Instance().IsUnlocked(data->itemType, id);
}
bool SkinItem::IsEquipped(std::string_view id) {
  return UserDataService::Instance().IsEquipped(data->itemType, id);
}

}  // namespace pinfall
