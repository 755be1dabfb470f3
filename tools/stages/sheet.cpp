/*
 * Renders a set of stages as a grid in one offscreen picture. A single workbench supplies the
 * reader, the camera and the model for the boards; its own board and background are hidden. Each
 * stage is built at the origin, gathered under a cell and moved to its place, and one step with
 * time stopped comes before the screenshot.
 */
#include "stages/sheet.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/render/world_text.h"
#include "stages/diagram.h"
#include "stages/workbench.h"

namespace pinfall::stages {
namespace {

constexpr Vec2 kCell{10.6f, 15};
constexpr float kCaptionHeight = 7.2f;
constexpr float kCaptionSize = 70;
// The view is 9 x 16; a multiple of that is given for each column.
constexpr int kScalePerColumn = 42;
constexpr int kLargestScale = 200;

void AddCell(const Table& table, const Design& stage, Vec2 position) {
  SceneObject& cell = SceneObject::Create(stage.Id());
  const auto& model = table.board.Require<SpriteRenderer>();
  auto& board = cell.AddChild("Board", table.board.Position())
                    .Add<SpriteRenderer>(model.sprite, model.sortingOrder, model.sortingLayer);
  board.drawMode = model.drawMode;
  board.size = model.size;

  auto& caption = cell.AddChild("Caption", {0, kCaptionHeight}).Add<WorldText>();
  caption.text = fmt::format("{} {}: {}", stage.level, stage.hard ? "hard" : "easy", stage.title);
  caption.style.size = kCaptionSize;

  std::optional<XmlTutorialData> tutorial;
  table.reader.Read(ToDiagram(stage), tutorial);
  for (SceneObject* piece : table.reader.Object().Children()) piece->SetParent(&cell);
  // The cell moves last, when the board, caption and pieces hang on it, so that all of them go
  // along and the origin is free again.
  cell.SetPosition(position);
}

}  // namespace

void DrawSheet(const std::vector<Design>& stages, const Path& file) {
  const int count = static_cast<int>(stages.size());
  const auto rowsFor = [count](int columns) { return (count + columns - 1) / columns; };
  // Adds columns until the grid is no taller than the 9 x 16 view allows, with 5% to spare. Six
  // stages in 2 columns give 3 * 15 * 9 = 405 against 356, too tall; in 3 columns 270 against 534,
  // which fits.
  int columns = 1;
  while (rowsFor(columns) * kCell.y * 9 > columns * kCell.x * 16 * 1.05f) ++columns;
  const Vec2 extent = kCell * Vec2{static_cast<float>(columns), static_cast<float>(rowsFor(columns))};

  Workbench bench;
  const Table& table = *bench.table;
  table.board.SetActive(false);
  table.background.Object().SetActive(false);
  // The first cell keeps away from the origin, where the next stage is built.
  for (int i = 0; i < count; ++i) {
    const int row = i / columns, column = i % columns;
    AddCell(table, stages[i],
            kCell * Vec2{2.5f + static_cast<float>(column), -0.5f - static_cast<float>(row)});
  }
  table.camera.Object().SetPosition({2 * kCell.x + extent.x / 2, 0.3f - extent.y / 2});
  // Whichever of height and width fills the view first decides the zoom.
  table.camera.halfHeight = std::max(extent.y, extent.x * 16 / 9) / 2;
  Time::SetScale(0);
  bench.Step();

  // One or two columns give 84, so 756 x 1344 pixels; from five columns on, the limit of 200
  // holds.
  const int scale = std::min(kScalePerColumn * std::max(columns, 2), kLargestScale);
  Window({.width = 9 * scale, .height = 16 * scale, .offscreen = true}).SaveScreenshot(file);
}

}  // namespace pinfall::stages
