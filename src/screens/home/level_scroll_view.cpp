/*
 * Feeds a recycling list with level cells. Init stores the rows and gives the list two callbacks,
 * one for the height and one for a filled cell, and then reloads it. Lookups go from a level to
 * its row by searching the data.
 */
#include "screens/home/level_scroll_view.h"

namespace pinfall {
namespace {

// Of the view's length, from its start.
constexpr float kJumpPlace = 0.35f;

}  // namespace

void LevelScrollView::Init(std::vector<LevelData> rows) {
  levelDatas = std::move(rows);
  scroller->cellSize = [height = GetCellViewSize()](int) { return height; };
  // The callback holds a handle, not a bare pointer, so it yields null once this view is gone.
  scroller->cellForRow = [self = Handle(*this)](int row) {
    return self ? &self->GetCellView(row).Object() : nullptr;
  };
  scroller->Reload(GetNumberOfCells());
}

void LevelScrollView::JumpToLevel(int level) {
  if (const auto row = RowOf(level)) scroller->JumpTo(*row, kJumpPlace * scroller->ViewLength());
}

LevelItemView* LevelScrollView::GetLevelItemView(int level) const {
  const SceneObject* cell = scroller->CellAt(RowOf(level).value_or(0));
  return cell ? cell->Get<LevelItemView>() : nullptr;
}

float LevelScrollView::GetCellViewSize() {
  // Measured once and kept, so a template set later would still use the first height.
  if (!cellHeight) {
    // A template can only be measured on a copy, which then waits as a spare.
    SceneObject& cell = scroller->TakeCell(cellViewPrefab);
    cellHeight = cell.Require<UiRect>().Size().y;
    cell.SetActive(false);
  }
  return *cellHeight;
}

LevelItemView& LevelScrollView::GetCellView(int dataIndex) {
  auto& cell = scroller->TakeCell(cellViewPrefab).Require<LevelItemView>();
  cell.SetData(levelDatas.at(dataIndex));
  // Row 0 has no cell before it to link to.
  cell.SetActiveFill(dataIndex > 0);
  cell.OnCellRefresh.Add(this, &LevelScrollView::OnCellRefreshCallback);
  return cell;
}

std::optional<int> LevelScrollView::RowOf(int level) const {
  const auto found = std::ranges::find(levelDatas, level, &LevelData::level);
  if (found == levelDatas.end()) return std::nullopt;
  return static_cast<int>(found - levelDatas.begin());
}

}  // namespace pinfall
