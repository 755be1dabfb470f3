#pragma once

#include <string>
#include <vector>

#include "stages/shapes.h"
#include "stages/solution.h"

namespace pinfall {
class Bar;
}

namespace pinfall::stages {

// What a player sees of the running board at one moment.
struct BoardView {
  struct Piece {
    std::string id;
    Footprint footprint;
    Vec2 centerOfMass;
    // Indices of the bolts that hold it.
    std::vector<int> pins;
  };
  struct Bolt {
    std::string id;
    Vec2 at;
    bool isLocked = false;
    // By its ring, or because the chain lies on it.
    bool holdsChain = false;
  };
  // One without a bolt, and no bonus hole.
  struct Hole {
    Vec2 at;
    bool isBlocked = false;
  };
  struct Turbine {
    std::string id;
    int piece = 0;
    bool isOn = false;
  };

  static BoardView Read();
  // Whether a bar is off the board, or well on its way.
  static bool IsLeaving(const Bar& bar);

  // Every move that the game would accept.
  std::vector<Move> LegalMoves() const;
  // Falls with every piece, pin and lock that goes; 0 for an empty board.
  float WorkLeft() const;

  std::vector<Piece> pieces;
  std::vector<Bolt> bolts;
  std::vector<Hole> holes;
  std::vector<Turbine> turbines;
  // The sum of the bolts' counters.
  int movesToWait = 0;
};

}  // namespace pinfall::stages
