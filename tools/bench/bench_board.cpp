/*
 * Writes a level as diagram XML, for boards of any size with a known load. Each bar's place
 * follows from its index alone, and its object is followed by those of its bolts, whose ids carry
 * the same index: bar b7 has bolt s7a.
 */
#include "bench/bench_board.h"

#include <fmt/core.h>

namespace pinfall {
namespace {

constexpr int kBarsPerRow = 12;
constexpr int kLayers = 10;
// In the file's pixels, y downwards; the middle of the diagram is the middle of the board.
constexpr float kMiddleX = 464;
constexpr float kMiddleY = 630.5f;
// A cell is larger than its bar, which leaves 60 pixels between neighbours in a row and 48 between
// rows.
constexpr float kCellWidth = 240;
constexpr float kCellHeight = 120;
constexpr float kBarWidth = 180;
constexpr float kBarHeight = 72;
constexpr float kBoltSize = 60;
// From the end of the bar to the middle of its cut-out.
constexpr float kBoltInset = 36;

// Takes the bolt's middle, but the geometry wants the top left corner, hence the half sizes taken
// off.
std::string Bolt(const std::string& id, float x, float y) {
  return fmt::format(
      "<object id=\"{}\" shape=\"bolt\"><mxCell style=\"\" vertex=\"1\">"
      "<mxGeometry x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"/></mxCell></object>\n",
      id, x - kBoltSize / 2, y - kBoltSize / 2, kBoltSize, kBoltSize);
}

}  // namespace

std::string BenchBoard(int bars) {
  // Rounds up, so 15 bars give 26 / 12 = 2 rows.
  const int rows = (bars + kBarsPerRow - 1) / kBarsPerRow;
  std::string objects;
  for (int i = 0; i < bars; ++i) {
    const int row = i / kBarsPerRow;
    const int column = i % kBarsPerRow;
    // Column 0 starts at 464 - 5.5 * 240 - 90 = -946 and column 11 ends at 1874, so the row is
    // centred on 464.
    const float left =
        kMiddleX + (static_cast<float>(column) - (kBarsPerRow - 1) / 2.0f) * kCellWidth - kBarWidth / 2;
    const float middleY =
        kMiddleY + (static_cast<float>(row) - static_cast<float>(rows - 1) / 2) * kCellHeight;
    // Layers run from 1 to 10 and then repeat, so the eleventh row is on layer 1 again.
    objects += fmt::format(
        "<object id=\"b{}\" shape=\"bar\" deep=\"{}\"><mxCell style=\"\" vertex=\"1\">"
        "<mxGeometry x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"/></mxCell></object>\n",
        i, row % kLayers + 1, left, middleY - kBarHeight / 2, kBarWidth, kBarHeight);
    objects += Bolt(fmt::format("s{}a", i), left + kBoltInset, middleY);
    if (i % 2 == 0) objects += Bolt(fmt::format("s{}b", i), left + kBarWidth - kBoltInset, middleY);
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<mxfile><diagram><mxGraphModel><root>\n" + objects +
         "</root></mxGraphModel></diagram></mxfile>\n";
}

}  // namespace pinfall
