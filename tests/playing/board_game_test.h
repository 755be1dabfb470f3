#pragma once

#include "game/data/entries.h"
#include "playing/game_test.h"

namespace pinfall {

// Reads and plays whatever board is on screen. Pieces are named by their ids in the level file.
class BoardGameTest : public GameTest {
 protected:
  static BoardState Board() { return BoardState::Read().value(); }
  static BoardState::BarState BarNamed(const std::string& id) { return Named(Board().bars, id); }
  static BoardState::BoltState BoltNamed(const std::string& id) { return Named(Board().bolts, id); }
  static bool HasBar(const std::string& id) {
    return std::ranges::count(Board().bars, id, &BoardState::BarState::id) > 0;
  }
  static bool HasBolt(const std::string& id) {
    return std::ranges::count(Board().bolts, id, &BoardState::BoltState::id) > 0;
  }
  static Vec2 At(const auto& piece) { return {piece.x, piece.y}; }

  // Two taps, and the time that the board then gets to settle.
  void Move(const std::string& bolt, Vec2 hole, double seconds = 0) {
    game->Tap(At(BoltNamed(bolt)));
    game->Tap(hole);
    game->Wait(seconds);
  }

 private:
  template <class Piece>
  static Piece Named(const std::vector<Piece>& pieces, const std::string& id) {
    if (const Piece* piece = FindEntry(pieces, &Piece::id, id)) return *piece;
    throw std::runtime_error("the board has no " + id);
  }
};

// The margin allows for a bar's off-centre weight, and for the nudge that it gets as it lands.
#define EXPECT_AT(piece, ...) EXPECT_LT(Distance(At(piece), Vec2{__VA_ARGS__}), 0.05f) << ToJson(piece).Dump()

}  // namespace pinfall
