/*
 * Keeps the position of every row, but objects only for those in view. A new offset leads to
 * `OnOffsetApplied`, which hides the cells that have left and asks `cellForRow` for the rows that
 * have come in. Hidden cells are the stock from which `TakeCell` serves the next row. Both
 * callbacks must be set before a `Reload` with rows.
 */
#include "engine/ui/recycling_list.h"

namespace pinfall {

void RecyclingList::Reload(int rowCount) {
  rows.clear();
  float end = padding;
  for (int index = 0; index < rowCount; ++index) {
    // With a padding of 10, a spacing of 4 and two rows of 50, the starts are 10 and 64 and the
    // content is 124 long.
    const Row& row = rows.emplace_back(index > 0 ? end + spacing : end, cellSize(index));
    end = row.start + row.length;
  }
  // A row still in `shown` would be skipped below and keep its old contents.
  ReleaseCells(0, 0);
  SetContentLength(end + padding);
  // Fills the cells even if the offset was 0 already, as `MoveTo` calls `OnOffsetApplied` either
  // way.
  SetOffset(0);
}

void RecyclingList::RefreshCells() {
  ReleaseCells(0, 0);
  OnOffsetApplied();
}

void RecyclingList::JumpTo(int index, float distance) {
  if (index >= 0 && index < RowCount()) SetOffset(rows[index].start - distance);
}

SceneObject* RecyclingList::CellAt(int index) const {
  const auto found = shown.find(index);
  return found == shown.end() ? nullptr : found->second.Get();
}

SceneObject& RecyclingList::TakeCell(const Template& source) {
  std::vector<Handle<SceneObject>>& made = copies[source.name];
  for (SceneObject& copy : Alive(made)) {
    if (copy.IsActive()) continue;
    copy.SetActive(true);
    return copy;
  }
  return *made.emplace_back(Instantiate(source, &content->Object()));
}

void RecyclingList::ReleaseCells(int firstKept, int endKept) {
  std::erase_if(shown, [&](const auto& entry) {
    const auto& [index, cell] = entry;
    if (index >= firstKept && index < endKept) return false;
    if (cell) cell->SetActive(false);
    return true;
  });
}

void RecyclingList::OnOffsetApplied() {
  // A binary search, which needs starts and ends that do not decrease, and so no negative lengths
  // or spacing.
  const auto countRows = [this](auto isBefore) {
    return static_cast<int>(std::ranges::partition_point(rows, isBefore) - rows.begin());
  };
  // For rows of 50 without spacing, an offset of 120 and a view of 100, `first` is 2 and `end` is
  // 5.
  const int first = countRows([this](const Row& row) { return row.start + row.length <= Offset(); });
  const int end = countRows([this](const Row& row) { return row.start < Offset() + ViewLength(); });
  ReleaseCells(first, end);

  bool added = false;
  for (int index = first; index < end; ++index) {
    if (shown.contains(index)) continue;
    SceneObject* cell = cellForRow(index);
    // A null is stored too, so a blank row is not asked for again while it stays in view.
    shown[index] = cell;
    if (cell) PlaceInContent(*cell, rows[index].start, rows[index].length);
    added = true;
  }
  if (!added) return;
  // Cells that overlap must do so in the same order however they were recycled.
  for (const auto& [index, cell] : shown) {
    // The map is sorted by row, so moving each cell to the end in turn leaves them in row order.
    if (cell) cell->SetAsLastSibling();
  }
}

}  // namespace pinfall
