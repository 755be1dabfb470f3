/*
 * Shows one booster that can be taken into a level and lets a tap choose or drop it. `Init` picks
 * the booster and subscribes to changes of what is owned; those changes and taps lead to
 * `RefreshUI`, which derives the look from the user data and the slot's own flag. Disabling
 * unsubscribes and enabling does not subscribe again, so the slot needs `Init` after it has been
 * disabled.
 */
#include "screens/popups/booster_select_slot.h"

#include <fmt/core.h>

#include "game/config/booster_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/services/game_service.h"

namespace pinfall {

bool BoosterSelectSlot::CanEquippedBooster() const {
  return UserDataService::Instance().CanEquippedBooster(boosterId);
}

bool BoosterSelectSlot::IsUnlocked() const { return GameService::IsBoosterUnlocked(boosterId); }

void BoosterSelectSlot::Init(std::string_view id) {
  if (!id.empty()) boosterId = id;
  // An id without a config leaves the icon and name as they were.
  if (const BoosterConfig* booster = GameService::GetBoosterConfig(boosterId)) {
    icon->sprite = booster->icon;
    nameText->text = booster->name;
  }
  UserDataService::Instance().OnEquippedBoosterChanged.Add(this, &BoosterSelectSlot::RefreshUI);
  // Cleared before the refresh, which would otherwise show the slot as selected.
  isSelected = false;
  RefreshUI();
}

void BoosterSelectSlot::OnDisable() {
  // The service may already be gone when the slot is disabled, for example at shutdown.
  if (UserDataService::IsInstanceValid())
    UserDataService::Instance().OnEquippedBoosterChanged.RemoveAll(this);
}

void BoosterSelectSlot::RefreshUI() {
  if (IsUnlocked()) {
    amountText->text = std::to_string(UserDataService::Instance().GetEquippedBoosterAmount(boosterId));
    visualState->SetState(CanEquippedBooster() ? kOwned : kNoneOwned);
  } else {
    if (const BoosterConfig* booster = GameService::GetBoosterConfig(boosterId))
      levelUnlockText->text = fmt::format("Level {0}", booster->unlockLevel);
    visualState->SetState(kLocked);
  }
  // Buying the other booster refreshes this slot too, and must not hide that it will be spent.
  if (isSelected) SetEquippedChecked();
}

void BoosterSelectSlot::OnSelect() {
  OnSelectBooster.Raise(*this);
  // Only selecting needs an owned booster; a selected slot can always be deselected. The check
  // comes after the event, so it sees what a listener has just changed.
  if (!isSelected && !CanEquippedBooster()) return;
  // Flipped before the service is told, so that a refresh set off by that call already sees the
  // new choice.
  isSelected = !isSelected;
  UserDataService::Instance().EquippedBooster(boosterId, isSelected);
  RefreshUI();
}

}  // namespace pinfall
