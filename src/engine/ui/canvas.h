#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace pinfall {

enum class RenderMode {
  // 1080 x 1920 units that cover the view, wherever the object's parent or the camera is.
  ScreenSpaceCamera,
  // Placed, scaled and sized by its own object, like anything else in the world.
  WorldSpace,
};

// Draws the graphics on and below its object in hierarchy order, and lets the pointer reach them. Other
// drawables below it, such as particles, take their turn among the graphics.
class Canvas final : public Drawable {
 public:
  explicit Canvas(int order = 0, SortingLayer layer = SortingLayer::Interface,
                  RenderMode mode = RenderMode::ScreenSpaceCamera);

  RenderMode renderMode;
  // Only the main camera is ever on screen, so a canvas covers that one's view whichever it is given.
  Handle<Camera> camera;
  // Whether the scale follows the view's width (0) or height (1). Both agree while the view has the canvas's
  // proportions, which the window sees to.
  float matchWidthOrHeight = 0;
  // A canvas inside another is sorted by its own layer and order when this is set.
  bool overrideSorting = false;

  bool IsNested() const;
  // Moves a screen canvas onto the view now; it does so by itself every frame.
  void FitToView();
  // The enabled canvases that are sorted by themselves, from back to front.
  static std::vector<Canvas*> Sorted();

  void Draw(Painter& painter) override;
  bool ClaimsSubtree() const override { return true; }
  std::vector<Drawable*> Disclaimed() const override;

 private:
  void Awake() override { FitToView(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { FitToView(); }
  void LateUpdate() override { FitToView(); }
};

// Fades, disables or makes untouchable everything on and below its object.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  // While false, controls still stop the pointer but do not answer it.
  bool interactable = true;
  // While false, the pointer passes through.
  bool blocksPointer = true;
};

// Nothing on or below its object shows, or is hit, outside the object's rectangle.
class ClipMask final : public Component {};

// Makes an object a screen canvas, with its full size at once.
Canvas& AddCanvas(SceneObject& object, int sortingOrder = 0, SortingLayer layer = SortingLayer::Interface);
// Makes an object a canvas in the world, with 100 of its units to one of its parent's.
Canvas& AddWorldCanvas(SceneObject& object, Vec2 size, int sortingOrder = 0,
                       SortingLayer layer = SortingLayer::Default);

}  // namespace pinfall
