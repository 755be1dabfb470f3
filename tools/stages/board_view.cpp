/*
 * Copies the running scene into plain structs, from which the possible moves and the remaining
 * work are computed without touching the scene again. Pieces are read first, then bolts, then
 * holes, because bolts are linked to pieces by index and holes are compared with the bolts already
 * found.
 */
#include "stages/board_view.h"

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/board_hole.h"
#include "puzzle/board/bolt.h"
#include "puzzle/mechanics/turbine.h"

namespace pinfall::stages {
namespace {

constexpr float kSameHole = 0.1f;
constexpr float kChainReach = 0.26f;
constexpr float kOutOfReach = 9;
constexpr float kLeavingSpeed = 6;
constexpr float kDiscCornerAngle = 15;

// Takes the polygon's first path, or walks round the circle in steps of 15 degrees, which gives 24
// corners. The corners are local to the bar until the last loop moves them into the world.
Contour EdgeOf(const Bar& bar) {
  Contour edge = bar.polygonCollider ? bar.polygonCollider->Paths().front() : Contour{};
  for (float angle = 0; bar.cicleCollider && angle < 360; angle += kDiscCornerAngle)
    edge.push_back(Vec2{bar.cicleCollider->Radius(), 0}.Rotated(angle));
  for (Vec2& corner : edge) corner = bar.view->Object().ToWorld(corner);
  return edge;
}

}  // namespace

bool BoardView::IsLeaving(const Bar& bar) {
  // A screwed bar must be both far out and fast: at a height of -9.5 with a vertical speed of 5 it
  // still counts as on the board.
  return !bar.screwed || (std::abs(bar.Object().Position().y) > kOutOfReach &&
                          std::abs(bar.physicBody->Velocity().y) > kLeavingSpeed);
}

BoardView BoardView::Read() {
  BoardView view;
  std::map<const Rigidbody*, int> pieceOf;
  for (const Bar* bar : Scenes::FindAll<Bar>()) {
    if (IsLeaving(*bar)) continue;
    // The index is the size before the piece is added, so this must stay ahead of the push_back.
    const int index = pieceOf[bar->physicBody.Get()] = static_cast<int>(view.pieces.size());
    view.pieces.push_back({bar->xmlObjectId, Footprint(EdgeOf(*bar)), bar->centerOfMass->Position()});
    for (const auto& turbine : Alive(bar->turbines))
      view.turbines.push_back({turbine.xmlObjectId, index, turbine.isActive});
  }

  for (const pinfall::Bolt* bolt : Scenes::FindAll<pinfall::Bolt>()) {
    for (const HingeJoint* joint : bolt->Object().GetAll<HingeJoint>()) {
      // Joints to bodies that aren't in the map, such as bars that are leaving, are passed over.
      // The pin is the index that this bolt gets when it is added below.
      if (const auto pinned = pieceOf.find(joint->ConnectedBody()); pinned != pieceOf.end())
        view.pieces[pinned->second].pins.push_back(static_cast<int>(view.bolts.size()));
    }
    const Vec2 at = bolt->Object().Position();
    const bool holdsChain = !Physics::OverlapCircle(at, kChainReach, MaskOf(BoardLayer::kChain)).empty();
    view.bolts.push_back({bolt->xmlObjectId, at, bolt->IsLocked(), holdsChain});
    view.movesToWait += std::max(bolt->LockActionCount(), 0);
  }

  for (const BoardHole* hole : Scenes::FindAll<BoardHole>()) {
    const Vec2 at = hole->Object().Position();
    const auto isHere = [at](const auto& other) { return Distance(other.at, at) < kSameHole; };
    // Of several holes within 0.1 of each other, only the first is kept.
    if (hole->Reward || std::ranges::any_of(view.bolts, isHere) || std::ranges::any_of(view.holes, isHere))
      continue;
    view.holes.push_back({at, hole->CheckIfCollidingWithBars()});
  }
  return view;
}

std::vector<Move> BoardView::LegalMoves() const {
  std::vector<Move> moves;
  for (const Bolt& bolt : bolts) {
    for (const Hole& hole : holes) {
      if (!bolt.isLocked && !hole.isBlocked) moves.push_back({bolt.id, hole.at});
    }
  }
  // A turbine's move has no target hole. With 3 unlocked bolts, 2 free holes and 1 turbine there
  // are 3 * 2 + 1 = 7 moves.
  for (const Turbine& turbine : turbines) moves.push_back({turbine.id});
  return moves;
}

float BoardView::WorkLeft() const {
  // Locks and counters left on an empty board don't count.
  if (pieces.empty()) return 0;
  std::size_t work = 2 * pieces.size() + 2 * std::ranges::count_if(bolts, &Bolt::isLocked);
  // A bolt through two pieces counts once for each. Three pieces with two pins each, one locked
  // bolt and 4 moves to wait give 6 + 2 + 6 + 0.2 = 14.2.
  for (const Piece& piece : pieces) work += piece.pins.size();
  return static_cast<float>(work) + 0.05f * static_cast<float>(movesToWait);
}

}  // namespace pinfall::stages
