#pragma once

#include "stages/design.h"
#include "stages/statement.h"

namespace pinfall::stages {

// How one copy of a block is drawn.
struct Pen {
  Affine transform;
  // Picks from a list of colours.
  int copy = 0;
  int line = 0;

  bool Mirrors() const { return Cross(transform.xAxis, transform.yAxis) < 0; }
};

// Adds what a statement draws to the design.
void Draw(const std::string& verb, Statement& statement, const Pen& pen, Design& design);

// Once all is drawn: chooses the layers that were left open, and balances what hangs on one bolt.
void Finish(Design& design);

}  // namespace pinfall::stages
