#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record.h"

namespace pinfall {

struct BoardState {
  struct BarState {
    std::string id;
    float x = 0;
    float y = 0;
    float angle = 0;
    bool screwed = false;
    PINFALL_FIELDS(id, x, y, angle, screwed)
  };
  struct BoltState {
    std::string id;
    float x = 0;
    float y = 0;
    bool locked = false;
    bool selected = false;
    PINFALL_FIELDS(id, x, y, locked, selected)
  };
  struct HoleState {
    float x = 0;
    float y = 0;
    bool reward = false;
    PINFALL_FIELDS(x, y, reward)
  };

  // True when a tap on the board would be handled.
  bool playing = false;
  std::vector<BarState> bars;
  std::vector<BoltState> bolts;
  std::vector<HoleState> holes;
  PINFALL_FIELDS(playing, bars, bolts, holes)

  // Nothing outside a level.
  static std::optional<BoardState> Read();
};

struct ControlState {
  std::string name;
  std::string label;
  int x = 0;
  int y = 0;
  PINFALL_FIELDS(name, label, x, y)
};

// What a player could see of the game now.
struct GameState {
  std::string scene;
  // The open view classes, bottom first.
  std::vector<std::string> screens;
  std::vector<std::string> texts;
  std::vector<ControlState> controls;
  // Exceptions that the frame loop has caught so far.
  int errors = 0;
  std::optional<BoardState> board;
  PINFALL_FIELDS(scene, screens, texts, controls, errors, board)

  static GameState Read();
};

std::vector<std::string> OpenScreens();
// Without markup: those on the board, and then those on canvases.
std::vector<std::string> VisibleTexts();
// The topmost control with that name or label that a player could hit.
std::optional<ControlState> FindControl(std::string_view name);

}  // namespace pinfall
