#include <set>

#include "puzzle/board/bar.h"
#include "stages/shapes.h"
#include "stages/sketch.h"

namespace pinfall::stages {
namespace {

// How far off its vertical a bolt may be drawn and still be meant to carry a piece alone.
constexpr float kPlumbTolerance = 0.06f;
// The game weights each piece away from the board's centre line, so one on that line must choose a side.
constexpr float kJustOffCenter = 0.002f;

// The layer just in front of all that is drawn before it, or else the frontmost that is free.
void ChooseLayer(Design::Piece& piece, const std::vector<Design::Piece>& pieces) {
  const Footprint footprint(piece);
  std::set<int> taken;
  int floor = 0;
  for (const Design::Piece& other : pieces) {
    if (other.layer == 0 || !footprint.Touches(Footprint(other))) continue;
    taken.insert(other.layer);
    if (&other < &piece) floor = std::max(floor, other.layer);
  }
  constexpr int kLayers = kColors.size();
  piece.layer = floor + 1;
  while (taken.contains(piece.layer)) ++piece.layer;
  if (piece.layer <= kLayers) return;
  piece.layer = kLayers;
  while (piece.layer > 1 && taken.contains(piece.layer)) --piece.layer;
}

// Puts the centre of mass, which is a little off the middle, right under the piece's only bolt.
void Balance(Design::Piece& piece, std::vector<Design::Bolt>& bolts) {
  const Footprint footprint(piece);
  const auto pins = [&](const Design::Bolt& bolt) { return footprint.Depth(bolt.at) > -Bar::kReach; };
  if (std::ranges::count_if(bolts, pins) != 1) return;
  Vec2& pin = std::ranges::find_if(bolts, pins)->at;
  if (std::abs(pin.x - piece.center.x) > kPlumbTolerance) return;
  if (std::abs(pin.x) < Bar::kOffBalance + kJustOffCenter) pin.x = Bar::kOffBalance + kJustOffCenter;
  piece.center.x = pin.x - std::copysign(Bar::kOffBalance, pin.x);
}

}  // namespace

void Finish(Design& design) {
  for (Design::Piece& piece : design.pieces) Balance(piece, design.bolts);
  for (Design::Piece& piece : design.pieces) {
    if (piece.layer == 0) ChooseLayer(piece, design.pieces);
  }
}

}  // namespace pinfall::stages
