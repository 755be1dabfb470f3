#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace pinfall {

// Lines up the active children that have a rectangle, in rows from the top, each row centred, and the whole
// in the middle of its own rectangle. It sets their positions every frame, so a child that is to move by
// itself needs a wrapper; their sizes are their own.
class LayoutGroup final : public Component {
 public:
  // Children in a row: 1 makes a column, and 0 puts them all in one row.
  int columns = 0;
  Vec2 spacing;
  // Rows begin at the left of the widest, as in a table, and are not centred.
  bool alignLeft = false;
  // The rectangle takes the children's extent and the padding, as a scroll view's content needs.
  bool fitWidth = false;
  bool fitHeight = false;
  Vec2 padding;

  // For a caller that needs the positions before the frame's end.
  void Arrange();

 private:
  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }
};

// Each makes a new child with a layout group, and answers that child. A side that the place leaves at zero
// fits the children, so the pivot says which way the group grows.
SceneObject& AddRow(SceneObject& parent, std::string name, float spacing, const Place& place = {});
SceneObject& AddColumn(SceneObject& parent, std::string name, float spacing, const Place& place = {});
SceneObject& AddGrid(SceneObject& parent, std::string name, int columns, Vec2 spacing,
                     const Place& place = {});

}  // namespace pinfall
