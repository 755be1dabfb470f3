/*
 * Builds the log viewer's objects: a canvas, a panel that stops the pointer, two tools, the list
 * of lines and a box for the detail. `BuildViewer` ties them together, as the list's callbacks
 * lead to the viewer and the viewer gets handles to the list and the detail text. Rows are made
 * later from `rowTemplate`, when the list runs out of spare cells.
 */
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/log_viewer.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"

namespace pinfall {
namespace {

constexpr int kSortingOrder = 30000;
// Used for the row's rectangle and for `cellSize`. They must agree, because the list only sets a
// cell's centre and does not resize it.
constexpr float kRowHeight = 52;
constexpr float kWidth = kCanvasSize.x - 40;
constexpr Color kShade = Color::Hex(0x000000, 0.3f);
constexpr TextStyle kLineStyle{.size = 28, .align = HorizontalAlign::Left};

void BuildRow(SceneObject& row) {
  SetRect(row, {.size = {kWidth, kRowHeight}});
  row.Add<Image>().color = kShade;
  row.Add<Button>();
  // Empty, since `CellFor` sets the text and the colour whenever the row is taken into use.
  AddText(row, "Text", "", kLineStyle, Inset(16, 0));
}

Button& AddTool(SceneObject& panel, const std::string& name, float x, Color color) {
  // The name serves both as the object's name and as the label that shows.
  Button& button = AddButton(panel, name, "ui/panel", {{x, 880}, {200, 90}});
  button.Object().Require<Image>().color = color;
  AddText(button.Object(), "Label", name, {.size = 40});
  return button;
}

void BuildViewer(SceneObject& root) {
  AddCanvas(root, kSortingOrder, SortingLayer::Overlay);
  LogViewer& viewer = root.Add<LogViewer>();
  viewer.rowTemplate = {"Line", BuildRow};
  SceneObject& panel = AddBlocker(root, "Panel", Color::Hex(0x22303f, 0.96f)).Object();

  AddText(panel, "Title", "Log", {.size = 60}, {{-440, 880}, {160, 90}});
  AddTool(panel, "Clear", 200, Color::Hex(0x3d9df2)).onClick.Add(&Log::ClearHistory);
  AddTool(panel, "Close", 420, Color::Hex(0xff5d5d)).onClick.Add(&viewer, &LogViewer::Hide);

  auto& list = AddScrollView<RecyclingList>(panel, "Lines", Flow::Down, {{0, 160}, {kWidth, 1300}});
  list.spacing = 4;
  list.cellSize = [](int) { return kRowHeight; };
  // Captures the viewer by reference, so the list must not call it after the viewer is gone; both
  // belong to the same root.
  list.cellForRow = [&viewer](int index) { return &viewer.CellFor(index); };
  viewer.list = list;

  SceneObject& well = AddFill(panel, "Detail", kShade, {{0, -660}, {kWidth, 300}}).Object();
  TextStyle detailStyle = kLineStyle;
  detailStyle.verticalAlign = VerticalAlign::Top;
  // The box has a fixed size and does not scroll, so a long entry has to wrap and shrink to fit.
  detailStyle.wrap = detailStyle.shrinkToFit = true;
  viewer.detail = AddText(well, "Text", "Tap a line to read all of it.", detailStyle, Inset(16, 16));
  root.SetActive(false);
}

}  // namespace

Template LogViewerTemplate() { return {"LogViewer", BuildViewer}; }

}  // namespace pinfall
