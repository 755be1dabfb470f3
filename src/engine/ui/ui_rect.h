#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pinfall {

// The part of the parent's rectangle that a rectangle is tied to, from (0, 0) at the bottom left to (1, 1).
struct Anchor {
  Vec2 min{0.5f, 0.5f};
  Vec2 max = min;

  static const Anchor kCenter, kTop, kBottom, kLeft, kRight, kTopLeft, kTopRight, kBottomLeft, kBottomRight,
      kFill;
};
inline constexpr Anchor Anchor::kCenter{}, Anchor::kTop{{0.5f, 1}}, Anchor::kBottom{{0.5f, 0}},
    Anchor::kLeft{{0, 0.5f}}, Anchor::kRight{{1, 0.5f}}, Anchor::kTopLeft{{0, 1}}, Anchor::kTopRight{{1, 1}},
    Anchor::kBottomLeft{{0, 0}}, Anchor::kBottomRight{{1, 0}}, Anchor::kFill{{0, 0}, {1, 1}};

// Gives an object on a canvas its extent. The object's local position is the pivot's offset from the anchor,
// in canvas units with y upwards; along an axis on which the anchor spans, the size adds to that span.
class UiRect : public Component {
 public:
  void SetAnchor(Anchor value);
  void SetSize(Vec2 value);
  // One side of the size that was set.
  void SetWidth(float width) { SetSize({width, size.y}); }
  void SetHeight(float height) { SetSize({size.x, height}); }
  // From (0, 0) at the bottom left to (1, 1); the centre unless set.
  void SetPivot(Vec2 value);
  // Moves the rectangle's middle to a point in the parent's own units, whatever its anchor and pivot.
  void SetCenter(Vec2 parentPoint);

  // As they were set.
  Anchor CurrentAnchor() const { return anchor; }
  Vec2 SizeDelta() const { return size; }

  Vec2 Size() const { return extent.Size(); }
  // Around the object's origin, in its own units.
  Rect LocalRect() const { return extent; }
  bool Contains(Vec2 worldPoint) const;

 private:
  void OnParentChanged() override { Resolve(); }
  void Resolve();

  Anchor anchor;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  Rect extent;
  Vec2 anchorPoint;
};

// Where a layout puts a rectangle.
struct Place {
  Vec2 at;
  Vec2 size;
  Anchor anchor;
  Vec2 pivot{0.5f, 0.5f};
};
inline constexpr Place kFillParent{.anchor = Anchor::kFill};
// Fills the parent but for a margin on every side.
constexpr Place Inset(float sideways, float upright) {
  return {.size = {-2 * sideways, -2 * upright}, .anchor = Anchor::kFill};
}

// A new child with a rectangle.
SceneObject& AddRect(SceneObject& parent, std::string name, const Place& place = kFillParent);
// Gives an existing object, such as a template's root, its rectangle.
UiRect& SetRect(SceneObject& object, const Place& place);

}  // namespace pinfall
