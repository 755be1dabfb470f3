#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

namespace pinfall {

// A scroll view of any number of rows that keeps cells only for those in view.
class RecyclingList : public ScrollView {
 public:
  // The length of a row along the flow.
  std::function<float(int index)> cellSize;
  // Takes a cell with `TakeCell`, fills it in for the row and answers it. Null leaves the row blank.
  std::function<SceneObject*(int index)> cellForRow;
  float spacing = 0;
  // Before the first row and after the last.
  float padding = 0;

  // Sets the number of rows, goes back to the start and fills every cell again.
  void Reload(int rowCount);
  int RowCount() const { return static_cast<int>(rows.size()); }
  // Fills the cells in view again.
  void RefreshCells();
  // Brings a row's start to `distance` from the view's start, as far as the ends allow.
  void JumpTo(int index, float distance = 0);
  // Null while the row is out of view.
  SceneObject* CellAt(int index) const;

  // A spare copy of the template, or a new one; active, and under the content.
  SceneObject& TakeCell(const Template& source);

 private:
  struct Row {
    float start = 0;
    float length = 0;
  };

  void OnOffsetApplied() override;
  void ReleaseCells(int firstKept, int endKept);

  std::vector<Row> rows;
  std::map<int, Handle<SceneObject>> shown;
  // By template name. A copy is spare while it is inactive.
  std::map<std::string, std::vector<Handle<SceneObject>>> copies;
};

}  // namespace pinfall
