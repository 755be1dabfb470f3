/*
 * Dresses a tab's model, name and backdrop in the skin last passed to Show. Show stores the skin
 * even while the preview is inactive, and OnEnable then dresses it from the stored one.
 */
#include "screens/skins/skin_preview.h"

#include "game/config/item_data_asset.h"
#include "game/data/user_data_service.h"
#include "game/services/audio_controller.h"
#include "screens/kit/motion.h"

namespace pinfall {

void SkinPreview::Show(const ShopData& skin) {
  tried = skin;
  if (!IsActiveAndEnabled()) return;
  Dress();
  Bump(*model);
}

void SkinPreview::Celebrate() {
  unlockFx->Play();
  AudioController::TryPlaySFX(SoundName::reward_claim);
}

void SkinPreview::Dress() {
  const auto looks = ItemDataAsset::Load();
  nameText->text = tried.name;
  if (character) character->EquipHat(tried.id);
  const ItemData* visual = looks->GetItem(tried.id, tried.itemType);
  for (Image& picture : Alive(pictures)) picture.sprite = visual ? visual->icon : Sprite();

  const ItemData* background = looks->GetBackgroundById(
      tried.itemType == ItemType::Background ? tried.id : UserDataService::Instance().EquippedBG());
  // An id without an entry falls back to the default background; if that is missing too, the
  // backdrop keeps its sprite.
  if (!background) background = looks->GetBackgroundById(ShopData::DEFAULT);
  if (background) backdrop->sprite = background->icon;
}

}  // namespace pinfall
