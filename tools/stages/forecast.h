#pragma once

#include "stages/board_view.h"

namespace pinfall::stages {

// Where a piece will be once a bolt is gone, as a player would guess it: by geometry alone.
class Forecast {
 public:
  Forecast(const BoardView& view, const BoardView::Piece& piece, int removedBolt);

  bool Falls() const { return falls; }
  bool Moves() const { return falls || swing != 0; }
  bool Covers(Vec2 hole) const;

 private:
  bool IsCaught(const std::vector<Vec2>& obstacles) const;
  float SwingAmong(const std::vector<Vec2>& obstacles) const;
  // Whether the piece, swung that far, comes that near to the point.
  bool Reaches(float angle, Vec2 point, float distance) const;

  const BoardView::Piece& piece;
  bool falls = false;
  Vec2 pivot;
  float swing = 0;
};

}  // namespace pinfall::stages
