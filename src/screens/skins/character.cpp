/*
 * Puts a hat on a character by replacing what hangs under its hat parent, and keeps the player's
 * character in step with the equipped hat while enabled.
 */
#include "screens/skins/character.h"

#include "game/config/item_data_asset.h"
#include "game/data/user_data_service.h"

namespace pinfall {

void Character::EquipHat(std::string_view hatId) {
  for (SceneObject* worn : hatParent->Children()) DestroyNow(*worn);
  const ItemData* hat = ItemDataAsset::Load()->GetHatById(hatId);
  if (bareHead) bareHead->SetActive(!hat);
  if (!hat) return;
  // Inactive parts are included, so that a part switched on later is on the character's layer too.
  for (SceneObject* part : Instantiate(hat->prefab, hatParent.Get()).Subtree(Include::Inactive))
    part->SetLayer(Object().Layer());
}

void PlayerCharacter::Refresh() { character->EquipHat(UserDataService::Instance().EquippedHat()); }

void PlayerCharacter::OnEnable() {
  // Catches up with changes made while disabled, when nothing was subscribed.
  Refresh();
  UserDataService::Instance().OnEquippedHatChanged.Add(this, &PlayerCharacter::OnEquippedHatChanged);
}

void PlayerCharacter::OnDisable() {
  if (UserDataService* player = UserDataService::GetInstance(false))
    player->OnEquippedHatChanged.RemoveAll(this);
}

}  // namespace pinfall
