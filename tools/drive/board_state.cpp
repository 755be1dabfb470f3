/*
 * Takes a snapshot of the level for GameState. With no gameplay instance it returns nothing, which
 * differs from a board with empty lists. Otherwise it copies plain values out of the scene's bars,
 * bolts and holes, so the result doesn't change as the game goes on.
 */
#include "drive/game_state.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/base_gameplay.h"
#include "puzzle/board/board_hole.h"
#include "puzzle/board/bolt.h"

namespace pinfall {

std::optional<BoardState> BoardState::Read() {
  if (!BaseGameplay::baseInstance) return std::nullopt;
  // Not every popup pauses the level, but each covers the middle of the board.
  BoardState board{.playing = BaseGameplay::baseInstance->AcceptsTaps() && !Ui::Covers({})};
  for (const Bar* bar : Scenes::FindAll<Bar>()) {
    // Bars that were put away are still found in the scene, but are no longer part of the board.
    if (bar->IsPutAway()) continue;
    const auto [x, y] = bar->Object().Position();
    board.bars.push_back({bar->xmlObjectId, x, y, DeltaAngle(0, bar->Object().Angle()), bar->screwed});
  }
  for (const Bolt* bolt : Scenes::FindAll<Bolt>()) {
    const auto [x, y] = bolt->Object().Position();
    board.bolts.push_back({bolt->xmlObjectId, x, y, bolt->IsLocked(), bolt->IsSelected()});
  }
  for (const BoardHole* hole : Scenes::FindAll<BoardHole>()) {
    const auto [x, y] = hole->Object().Position();
    board.holes.push_back({x, y, hole->Reward});
  }
  return board;
}

}  // namespace pinfall
