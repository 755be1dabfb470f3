#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace pinfall {

class Canvas;
class Drawable;
class Graphic;

namespace detail {

// One thing that a canvas shows, with what it inherits from the objects above it. Drawing, hit tests and the
// lists of controls and texts all read these, so that they cannot disagree.
struct CanvasItem {
  // One of the two is set.
  Graphic* graphic = nullptr;
  Drawable* drawable = nullptr;

  Affine toWorld;
  float alpha = 1;
  // In the world.
  std::optional<Rect> clip;
  bool interactable = true;
  bool hittable = true;

  // For graphics only.
  Rect WorldBounds() const;
  // The part of the bounds that is neither clipped nor off screen.
  std::optional<Rect> VisibleBounds() const;
  bool Contains(Vec2 worldPoint) const;
};

// Appends in drawing order. `toWorld` is the transform of the canvas's object.
void CollectItems(const Canvas& canvas, const Affine& toWorld, std::vector<CanvasItem>& items);
// Of every canvas, from back to front.
std::vector<CanvasItem> AllCanvasItems();

}  // namespace detail
}  // namespace pinfall
