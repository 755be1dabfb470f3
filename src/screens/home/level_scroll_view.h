#pragma once

#include <optional>
#include <vector>

#include "engine/ui/recycling_list.h"
#include "screens/home/level_item_view.h"

namespace pinfall {

// Shows a level road of any length on a recycling list.
class LevelScrollView : public Component {
 public:
  // A cell in view has been refreshed.
  Event<LevelItemView&> OnCellRefresh;

  Handle<RecyclingList> scroller;
  // Its root has a rectangle and a `LevelItemView`.
  Template cellViewPrefab;

  // Starts over at the first row.
  void Init(std::vector<LevelData> rows);
  // Stays where it is for a level without a row.
  void JumpToLevel(int level);
  // The first row stands in for a level without one. Null while the row is out of view.
  LevelItemView* GetLevelItemView(int level) const;
  void OnCellRefreshCallback(LevelItemView& cell) { OnCellRefresh.Raise(cell); }

  // For the list.
  int GetNumberOfCells() const { return static_cast<int>(levelDatas.size()); }
  float GetCellViewSize();
  LevelItemView& GetCellView(int dataIndex);

 private:
  std::optional<int> RowOf(int level) const;

  std::vector<LevelData> levelDatas;
  std::optional<float> cellHeight;
};

}  // namespace pinfall
