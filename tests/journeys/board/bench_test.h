#pragma once

#include <filesystem>

#include "playing/board_game_test.h"

namespace pinfall {

// The bench, with `tests/levels` as its level folder.
class BenchTest : public BoardGameTest {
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

  static bool IsComplete() { return Shows("LEVEL COMPLETED"); }

  // One of the `count` free holes along the top of a test level, from the left.
  static Vec2 Spare(int index, int count) {
    return {0.75f * static_cast<float>(2 * index + 1 - count), 5.5f};
  }

 private:
  Path previousFolder = std::filesystem::current_path();
  TempFolder workingFolder;
  std::size_t typedLength = 0;
};

}  // namespace pinfall
