/*
 * Dresses bolts and the background in what the player has equipped. A bolt is dressed once, at
 * `Start`, with a copy of the skin's prefab under each of its sprites. The background also listens
 * for changes while it is enabled.
 */
#include "puzzle/session/skins.h"

#include "game/config/item_data_asset.h"
#include "game/data/user_data_service.h"
#include "game/services/game_service.h"

namespace pinfall {
namespace {

// Null for the plain screw.
const ItemData* EquippedScrew() {
  if (!UserDataService::IsInstanceValid() || !GameService::IsInstanceValid()) return nullptr;
  const std::string& id = UserDataService::Instance().EquippedScrew();
  const auto& skins = GameService::Instance().itemDataAsset;
  // An id that the asset does not know is left to `GetScrewById`.
  return id.empty() || id == "Default" || !skins ? nullptr : skins->GetScrewById(id);
}

}  // namespace

void BoltSkin::Start() {
  EnableSprites(true);
  for (const SpriteRenderer& plain : Alive(spriteRenderers)) {
    // Clears away children from the last down to the second and keeps the first: of four, 3, 2 and
    // 1 go.
    for (std::size_t i = plain.Object().ChildCount(); i > 1; --i) Destroy(plain.Object().Child(i - 1));
  }
  const ItemData* skin = EquippedScrew();
  if (!skin) return;

  const std::size_t count = spriteRenderers.size();
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject& copy = Instantiate(skin->prefab, &spriteRenderers[i]->Object());
    copy.SetActive(true);
    // Copies are spread round the circle by index, except that the last stays upright: five give
    // 0, 72, 144, 216 and 0 degrees.
    copy.SetLocalAngle(i + 1 == count ? 0 : 360.0f * static_cast<float>(i) / static_cast<float>(count));
  }
  EnableSprites(false);
}

void BoltSkin::EnableSprites(bool enable) {
  for (SpriteRenderer& plain : Alive(spriteRenderers)) plain.SetEnabled(enable);
}

void BGSkin::OnEnable() {
  UserDataService::Instance().OnEquippedBGChanged.Add(this, &BGSkin::OnEquippedBGChanged);
  Refresh();
}

void BGSkin::OnDisable() {
  // At shutdown the service may be gone before this component.
  if (UserDataService::IsInstanceValid()) UserDataService::Instance().OnEquippedBGChanged.RemoveAll(this);
}

void BGSkin::Refresh() {
  const auto& skins = GameService::Instance().itemDataAsset;
  const ItemData* skin = skins ? skins->GetBackgroundById(UserDataService::Instance().EquippedBG()) : nullptr;
  if (skin) bgImage->sprite = skin->icon;
}

}  // namespace pinfall
