/*
 * Stores which hat, screw and background the player wears and which ones are unlocked. The item
 * type picks the profile field or list to work on. Wearing and unlocking are separate records:
 * equipping an item does not add it to an unlocked list, and unlocking it does not put it on.
 */
#include "game/data/user_data_service.h"

namespace pinfall {
namespace {

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void UserDataService::SetEquippedHat(std::string_view id) {
  if (Mark(Profile().equippedHat, id)) OnEquippedHatChanged.Raise();
}

void UserDataService::SetEquippedScrew(std::string_view id) {
  if (Mark(Profile().equippedScrew, id)) OnEquippedScrewChanged.Raise();
}

void UserDataService::SetEquippedBG(std::string_view id) {
  if (Mark(Profile().equippedBG, id)) OnEquippedBGChanged.Raise();
}

// Each setter raises the event of its own type, and only when Mark answers true.
void UserDataService::Equip(ItemType type, std::string_view id) {
  switch (type) {
    case ItemType::Hat:
      return SetEquippedHat(id);
    case ItemType::Screw:
      return SetEquippedScrew(id);
    case ItemType::Background:
      return SetEquippedBG(id);
  }
}

// Asking can write: an empty choice is first filled with the fallback, then compared. This calls
// Mark directly, so no equipped event is raised from here. A hat falls back to EMPTY, the other
// two to DEFAULT.
bool UserDataService::IsEquipped(ItemType type, std::string_view id) {
  const auto wears = [&](std::string& equipped, std::string_view withoutChoice) {
    if (equipped.empty()) Mark(equipped, withoutChoice);
    return equipped == id;
  };
  switch (type) {
    case ItemType::Hat:
      return wears(Profile().equippedHat, ShopData::EMPTY);
    case ItemType::Screw:
      return wears(Profile().equippedScrew, ShopData::DEFAULT);
    case ItemType::Background:
      return wears(Profile().equippedBG, ShopData::DEFAULT);
  }
  return false;
}

// Goes from the cheapest test to the last resort: the built-in ids, then items that the shop gives
// away, then the player's own list. An id that the shop doesn't know can still be on that list.
bool UserDataService::IsUnlocked(ItemType type, std::string_view id) {
  if (id.empty() || id == ShopData::EMPTY || id == ShopData::DEFAULT) return true;
  const ShopData* item = ItemConfigAsset::Load()->GetItem(id, type);
  if (item && item->unlockType == UnlockType::Free) return true;
  const std::vector<std::string>* unlocked = UnlockedSkins(type);
  return unlocked && Holds(*unlocked, id);
}

void UserDataService::Unlock(ItemType type, std::string_view id) {
  std::vector<std::string>* unlocked = UnlockedSkins(type);
  // An empty id, an unknown type or a second unlock leaves the list and the dirty mark untouched.
  if (id.empty() || !unlocked || Holds(*unlocked, id)) return;
  unlocked->emplace_back(id);
  // Only marks the profile as changed; a later save writes it.
  SetDirty();
}

// Points at the list inside the profile, so Unlock edits it in place. A value outside the three
// types gives null, which both callers check.
std::vector<std::string>* UserDataService::UnlockedSkins(ItemType type) {
  switch (type) {
    case ItemType::Hat:
      return &Profile().unlockedHats;
    case ItemType::Screw:
      return &Profile().unlockedScrews;
    case ItemType::Background:
      return &Profile().unlockedBGs;
  }
  return nullptr;
}

}  // namespace pinfall
