#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace pinfall {

// Dresses a bolt in the equipped screw skin, once, as it starts.
class BoltSkin : public Component {
 public:
  // The plain pictures. Each gets a copy of the skin below it.
  std::vector<Handle<SpriteRenderer>> spriteRenderers;

  void EnableSprites(bool enable);

 private:
  void Start() override;
};

// Shows the equipped background, and follows a change of it.
class BGSkin : public Component {
 public:
  Handle<Image> bgImage;

  void Refresh();
  void OnEquippedBGChanged() { Refresh(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pinfall
