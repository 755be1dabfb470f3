/*
 * Measures the children into lines, fits the group's own rectangle to them if asked, and then sets
 * the children's centres. Sizes settle from the inside out, because `BreakIntoLines` arranges an
 * inner group before it measures it. Rows and columns are grids with a column count of 0 and 1.
 */
#include "engine/ui/layout_group.h"

#include <vector>

#include "engine/ui/text.h"

namespace pinfall {
namespace {

struct Cell {
  UiRect* rect;
  Vec2 size;
};

struct Line {
  std::vector<Cell> cells;
  Vec2 size;
};

// A tight text counts with the extent of its laid out words, and not with its rectangle.
Vec2 RoomTaken(const UiRect& rect) {
  const Text* text = rect.Object().Get<Text>();
  return text && text->tight ? text->Layout().Size() : rect.Size();
}

std::vector<Line> BreakIntoLines(const SceneObject& parent, int columns, float gap) {
  std::vector<Line> lines;
  for (SceneObject* child : parent.Children()) {
    UiRect* rect = child->IsActive() ? child->Get<UiRect>() : nullptr;
    // A child that is skipped takes no cell, and so leaves no gap either.
    if (!rect) continue;
    if (LayoutGroup* inner = child->Get<LayoutGroup>(); inner && inner->IsEnabled()) inner->Arrange();

    // The width starts at minus one gap to cancel the gap added with the first cell: cells of 30
    // and 50 with a gap of 10 go from -10 to 30 to 90. A line gets its first cell at once, so its
    // count is at least 1 here and a `columns` of 0 never breaks it.
    if (lines.empty() || std::ssize(lines.back().cells) == columns) lines.push_back({.size = {-gap, 0}});
    Line& line = lines.back();
    const Vec2 size = line.cells.emplace_back(rect, RoomTaken(*rect)).size;
    line.size = {line.size.x + gap + size.x, std::max(line.size.y, size.y)};
  }
  return lines;
}

}  // namespace

void LayoutGroup::Arrange() {
  const std::vector<Line> lines = BreakIntoLines(Object(), columns, spacing.x);
  // The same start for the heights: two lines of 20 with a spacing of 5 give 45. Without lines it
  // is 0, and a fitted side is just the padding.
  Vec2 whole{0, lines.empty() ? 0 : -spacing.y};
  for (const Line& line : lines) whole = {std::max(whole.x, line.size.x), whole.y + spacing.y + line.size.y};

  UiRect& frame = Object().GetOrAdd<UiRect>();
  if (fitWidth) frame.SetWidth(whole.x + 2 * padding.x);
  if (fitHeight) frame.SetHeight(whole.y + 2 * padding.y);

  // Read after the fitting, since a new size moves the centre unless the pivot is there.
  const Vec2 middle = frame.LocalRect().Center();
  float top = middle.y + whole.y / 2;
  for (const Line& line : lines) {
    // For a widest line of 100 and this one of 60, it begins 50 left of the middle when aligned
    // left, else 30.
    float left = middle.x - (alignLeft ? whole.x : line.size.x) / 2;
    for (const Cell& cell : line.cells) {
      cell.rect->SetCenter({left + cell.size.x / 2, top - line.size.y / 2});
      left += cell.size.x + spacing.x;
    }
    top -= line.size.y + spacing.y;
  }
}

SceneObject& AddRow(SceneObject& parent, std::string name, float spacing, const Place& place) {
  return AddGrid(parent, std::move(name), 0, {spacing, 0}, place);
}

SceneObject& AddColumn(SceneObject& parent, std::string name, float spacing, const Place& place) {
  return AddGrid(parent, std::move(name), 1, {0, spacing}, place);
}

SceneObject& AddGrid(SceneObject& parent, std::string name, int columns, Vec2 spacing, const Place& place) {
  LayoutGroup& group = AddRect(parent, std::move(name), place).Add<LayoutGroup>();
  group.columns = columns;
  group.spacing = spacing;
  group.alignLeft = columns > 1;
  // A spanning anchor takes its length from the parent, so a zero size there does not ask for
  // fitting.
  group.fitWidth = place.size.x == 0 && place.anchor.min.x == place.anchor.max.x;
  group.fitHeight = place.size.y == 0 && place.anchor.min.y == place.anchor.max.y;
  return group.Object();
}

}  // namespace pinfall
