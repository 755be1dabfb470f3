#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pinfall {

class Painter;

// From back to front.
enum class SortingLayer { Background, Default, Effects, Interface, Overlay };

// A component that shows. Drawables are drawn by layer, then by order, then as they stand in the hierarchy.
class Drawable : public Component {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

  // The painter's transform is the object's. Drawing must not change the game's state.
  virtual void Draw(Painter& painter) = 0;
  // When true, the other drawables on this object and all below it are left for this one to draw. While it is
  // disabled it claims nothing.
  virtual bool ClaimsSubtree() const { return false; }
  // Those in a claimed subtree that it does not draw: they are sorted as its neighbours.
  virtual std::vector<Drawable*> Disclaimed() const { return {}; }
};

// Sorts the drawables on and below its object among themselves, and as one among the rest.
class SortingGroup : public Drawable {
 public:
  void Draw(Painter& painter) override;
  bool ClaimsSubtree() const override { return true; }
};

// The object's world matrix as it is drawn, which honours every `drawMatrix` at and above it.
Affine DrawMatrixOf(const SceneObject& object);

// Draws every loaded scene.
void DrawScenes(Painter& painter);

}  // namespace pinfall
