/*
 * Makes a skin's template from a single picture: hats become UI images, other skins that have a
 * template become sprites in the scene.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/config/item_data_asset.h"

namespace pinfall {
namespace {

void BuildHat(SceneObject& root, const Sprite& picture) {
  SetRect(root, {.size = picture.Size(), .pivot = picture.Pivot()});
  root.Add<Image>().sprite = picture;
}

void BuildScrew(SceneObject& root, const Sprite& picture) {
  auto& head = root.Add<SpriteRenderer>(picture);
  // Takes over the parent's place in the drawing order, so the root must already have its parent
  // when this runs.
  if (const auto* replaced = root.Parent() ? root.Parent()->Get<SpriteRenderer>() : nullptr) {
    head.sortingLayer = replaced->sortingLayer;
    head.sortingOrder = replaced->sortingOrder;
  }
}

}  // namespace

Template SkinTemplate(ItemType type, const std::string& id, const Sprite& picture) {
  // Backgrounds get an empty template.
  if (type == ItemType::Background) return {};
  const auto build = type == ItemType::Hat ? BuildHat : BuildScrew;
  return {id, [build, picture](SceneObject& root) { build(root, picture); }};
}

}  // namespace pinfall
