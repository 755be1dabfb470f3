/*
 * Helpers that set layers, transforms and scales on scene objects, and that turn directions, times
 * and long texts into values for display. The functions here keep nothing between calls: they work
 * on what they are given, and those for hierarchies reach inactive objects as well.
 */
#include "framework/utils/utils.h"

#include <fmt/core.h>

#include "engine/physics/physics.h"
#include "engine/render/drawable.h"
#include "engine/ui/ui_rect.h"

namespace pinfall {
namespace {

constexpr std::pair<std::string_view, SortingLayer> kSortingLayers[] = {
    {"Background", SortingLayer::Background}, {"Default", SortingLayer::Default},
    {"Effects", SortingLayer::Effects},       {"Interface", SortingLayer::Interface},
    {"Overlay", SortingLayer::Overlay},
};

}  // namespace

void Utils::SetLayerAllChild(SceneObject& object, std::string_view layerName, bool alls) {
  // A negative number means that no physics layer has the name. The sorting layer is looked up
  // separately, so a name known to just one of the two still takes effect there.
  if (const int layer = Physics::LayerOf(layerName); layer >= 0) {
    for (SceneObject* part : object.Subtree(Include::Inactive)) part->SetLayer(layer);
  }
  for (const auto& [name, sortingLayer] : kSortingLayers) {
    if (!alls || name != layerName) continue;
    for (Drawable* drawable : object.GetAllInChildren<Drawable>(Include::Inactive))
      drawable->sortingLayer = sortingLayer;
  }
}

std::vector<SceneObject*> Utils::GetAllChilds(SceneObject& object) {
  std::vector<SceneObject*> descendants = object.Subtree(Include::Inactive);
  // The subtree starts from the object itself, which is not its own descendant.
  std::erase(descendants, &object);
  return descendants;
}

void Utils::ResetTransform(SceneObject& object) {
  object.SetLocalPosition({});
  object.SetLocalScale(1);
  object.SetLocalAngles({});
}

void Utils::CloneTransform(SceneObject& object, const SceneObject& target) {
  object.SetLocalPosition(target.LocalPosition());
  object.SetLocalScale(target.LocalScale());
  object.SetLocalAngles(target.LocalAngles());
}

void Utils::CopyRectTransform(UiRect& rect, const UiRect& target) {
  rect.SetAnchor(target.CurrentAnchor());
  rect.SetSize(target.SizeDelta());
  rect.Object().SetLocalPosition(target.Object().LocalPosition());
}

void Utils::SetGlobalScale(SceneObject& object, Vec2 globalScale) {
  // With a local scale of 1, the world scale is what the ancestors contribute. If they double the
  // size and 3 is wanted, the local scale becomes 3 / 2 = 1.5.
  object.SetLocalScale(1);
  const Vec2 inherited = object.WorldScale();
  object.SetLocalScale({globalScale.x / inherited.x, globalScale.y / inherited.y});
}

float Utils::ToAngle(Vec2 direction) {
  // Passing x before y measures from straight up, clockwise. Right (1, 0) gives 90 and returns
  // 270; left (-1, 0) gives -90 and returns 90.
  const float clockwise = std::atan2(direction.x, direction.y) * kRadToDeg;
  return clockwise < 0 ? -clockwise : 360 - clockwise;
}

std::string Utils::CalTime(float timeInSecond) {
  // Drops the fraction, so 65.9 shows as "01:05". For 3725 the clock part is 125 / 60 = 2 minutes
  // and 5 seconds, with 1 hour put before it.
  const int seconds = static_cast<int>(timeInSecond);
  const std::string clock = fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60);
  return seconds < 3600 ? clock : fmt::format("{:02}:{}", seconds / 3600, clock);
}

std::string Utils::ToShortenString(std::string_view text, int length) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Counting and cutting
    // only at first bytes keeps a character whole. With length 2, "abc" is cut at "c" and gives
    // "ab...", while "ab" comes back unchanged.
    const bool beginsCharacter = (text[i] & 0xc0) != 0x80;
    if (beginsCharacter && length-- <= 0) return fmt::format("{}...", text.substr(0, i));
  }
  return std::string(text);
}

}  // namespace pinfall
