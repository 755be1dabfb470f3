#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/item_config_asset.h"
#include "screens/skins/character.h"

namespace pinfall {

// Tries a tab's selected skin on, owned or not.
class SkinPreview : public Component {
 public:
  Handle<Text> nameText;
  // Behind the whole tab: the background being tried, or else the equipped one.
  Handle<Image> backdrop;
  // What wears the skin: a character for a hat, pictures for the other kinds.
  Handle<SceneObject> model;
  Handle<Character> character;
  std::vector<Handle<Image>> pictures;
  Handle<ParticleSystem> unlockFx;

  void Show(const ShopData& skin);
  void Celebrate();

 private:
  void OnEnable() override { Dress(); }
  void Dress();

  ShopData tried;
};

// The backdrop and, around `at`, a preview about 480 high for skins of that kind.
SkinPreview& AddSkinPreview(SceneObject& tab, ItemType kind, Vec2 at);

}  // namespace pinfall
