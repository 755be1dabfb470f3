/*
 * Finds the half-opaque lines of a picture on a grid of samples. `TraceAll` scans for inner cells
 * with an outer cell to their left and has `TraceFrom` walk the whole edge from there. Left sides
 * passed on the way are marked in `passedOnLeft`, so no edge is traced twice. Outer edges come out
 * counter-clockwise, holes clockwise.
 */
#include "engine/physics/geometry/tracing.h"

namespace pinfall::geometry {
namespace {

constexpr float kHalfOpaque = 127.5f;
// A larger picture is sampled more sparsely, which bounds the work.
constexpr int kMaxSamples = 512;

// Serves both as a position in the grid and as a step between cells.
struct Cell {
  int x;
  int y;

  friend bool operator==(Cell, Cell) = default;
  friend Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
};
constexpr Cell kLeft{-1, 0};

class Tracer {
 public:
  explicit Tracer(const AlphaMap& map)
      : map(map),
        columns(std::min(map.width, kMaxSamples)),
        rows(std::min(map.height, kMaxSamples)),
        passedOnLeft(static_cast<std::size_t>(columns * rows)) {}

  std::vector<Contour> TraceAll() {
    std::vector<Contour> edges;
    for (Cell cell{0, 0}; cell.y < rows; ++cell.y) {
      for (cell.x = 0; cell.x < columns; ++cell.x) {
        if (IsInside(cell) && !IsInside(cell + kLeft) && !passedOnLeft[IndexOf(cell)]) {
          edges.push_back(TraceFrom(cell));
        }
      }
    }
    return edges;
  }

 private:
  std::size_t IndexOf(Cell cell) const {
    const int index = cell.y * columns + cell.x;
    return static_cast<std::size_t>(index);
  }

  float AlphaAt(Cell cell) const {
    // Outside the picture all is clear, so edges close even where the opaque part touches the
    // border.
    if (cell.x < 0 || cell.y < 0 || cell.x >= columns || cell.y >= rows) return 0;
    // Samples at the middle of a cell: with 1024 pixels in 512 columns, cell 0 reads pixel 1 and
    // cell 511 reads 1023.
    const std::size_t x = (2 * cell.x + 1) * map.width / (2 * columns);
    const std::size_t y = (2 * cell.y + 1) * map.height / (2 * rows);
    return map.alpha[(map.height - 1 - y) * map.width + x];
  }

  bool IsInside(Cell cell) const { return AlphaAt(cell) > kHalfOpaque; }

  Vec2 Crossing(Cell cell, Cell outwards) const {
    // Interpolates between the two samples: 200 inside and 100 outside give 72.5 / 100 = 0.725 of
    // a step. The inner one is above the threshold and the outer is not, so the divisor is
    // positive.
    const float share = (AlphaAt(cell) - kHalfOpaque) / (AlphaAt(cell) - AlphaAt(cell + outwards));
    return {(cell.x + 0.5f + outwards.x * share) * map.width / columns,
            (cell.y + 0.5f + outwards.y * share) * map.height / rows};
  }

  // Walks along the sides between inner and outer cells, with the inside on its left.
  Contour TraceFrom(Cell start) {
    Contour edge;
    Cell cell = start;
    Cell outwards = kLeft;
    // Ends only at the same cell and the same side, since a thin part is passed on more than one
    // side.
    do {
      if (outwards == kLeft) passedOnLeft[IndexOf(cell)] = true;
      edge.push_back(Crossing(cell, outwards));
      const Cell ahead{-outwards.y, outwards.x};
      // If the cell ahead is outer, the walk turns within its cell, even when the diagonal one is
      // inner. So cells that touch only at a corner are not linked.
      if (!IsInside(cell + ahead)) {
        outwards = ahead;
      } else if (IsInside(cell + ahead + outwards)) {
        cell = cell + ahead + outwards;
        outwards = {-ahead.x, -ahead.y};
      } else {
        cell = cell + ahead;
      }
    } while (cell != start || outwards != kLeft);
    return edge;
  }

  const AlphaMap& map;
  int columns;
  int rows;
  // Sized from `columns` and `rows`, so it must be declared after them.
  std::vector<bool> passedOnLeft;
};

}  // namespace

std::vector<Contour> TraceEdges(const AlphaMap& map) { return Tracer(map).TraceAll(); }

}  // namespace pinfall::geometry
