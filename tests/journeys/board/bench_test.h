#pragma once

#include <filesystem>

#include "game/data/entries.h"
#include "playing/game_test.h"

namespace pinfall {

// The bench, with `tests/levels` as its level folder.
class BenchTest : public GameTest {
 protected:
  BenchTest() {
    std::filesystem::create_directory_symlink(PINFALL_TEST_LEVELS, workingFolder.path / "_levels");
    std::filesystem::current_path(workingFolder.path);
    options.scene = "bench";
    Launch();
  }
  ~BenchTest() override { std::filesystem::current_path(previousFolder); }

  void Load(const std::string& fileName) {
    game->Click("FileName");
    for (; typedLength > 0; --typedLength) game->Press(KeyCode::Backspace);
    game->Type(fileName);
    typedLength = fileName.size();
    game->Click("Load");
  }

  static BoardState Board() { return BoardState::Read().value(); }
  static BoardState::BarState BarNamed(const std::string& id) { return Named(Board().bars, id); }
  static BoardState::BoltState BoltNamed(const std::string& id) { return Named(Board().bolts, id); }
  static bool HasBolt(const std::string& id) {
    return std::ranges::count(Board().bolts, id, &BoardState::BoltState::id) > 0;
  }
  static Vec2 At(const auto& piece) { return {piece.x, piece.y}; }
  static bool IsComplete() { return Shows("LEVEL COMPLETED"); }

  // Two taps, and the time that the board then gets to settle.
  void Move(const std::string& bolt, Vec2 hole, double seconds = 0) {
    game->Tap(At(BoltNamed(bolt)));
    game->Tap(hole);
    game->Wait(seconds);
  }
  // One of the `count` free holes along the top of a test level, from the left.
  static Vec2 Spare(int index, int count) {
    return {0.75f * static_cast<float>(2 * index + 1 - count), 5.5f};
  }

 private:
  template <class Piece>
  static Piece Named(const std::vector<Piece>& pieces, const std::string& id) {
    if (const Piece* piece = FindEntry(pieces, &Piece::id, id)) return *piece;
    throw std::runtime_error("the board has no " + id);
  }

  Path previousFolder = std::filesystem::current_path();
  TempFolder workingFolder;
  std::size_t typedLength = 0;
};

// The margin allows for a bar's off-centre weight, and for the nudge that it gets as it lands.
#define EXPECT_AT(piece, ...) EXPECT_LT(Distance(At(piece), Vec2{__VA_ARGS__}), 0.05f) << ToJson(piece).Dump()

}  // namespace pinfall
