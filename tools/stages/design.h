#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/math.h"

namespace pinfall::stages {

// A stage as its designer drew it, in world units. README.md describes the language.
struct Design {
  struct Piece {
    std::string shape;
    Vec2 center;
    Vec2 size;
    float angle = 0;
    // From 1; 0 until one is chosen for it.
    int layer = 0;
    bool lightning = false;
    // Of the design file, for messages.
    int line = 0;
  };
  struct Bolt {
    Vec2 at;
    std::string shape = "bolt";
    int count = 0;
    int bomb = 0;
    int blast = 3;
  };
  // A hole, an item or a turbine, under its shape id in the level file.
  struct Item {
    std::string shape;
    Vec2 at;
    float power = 0;
  };
  struct Chain {
    Vec2 from;
    Vec2 to;
  };
  struct Tutorial {
    Vec2 focus;
    std::string text;
    float y = 0;
  };

  int level = 0;
  bool hard = false;
  std::string title;
  std::vector<Piece> pieces;
  std::vector<Bolt> bolts;
  std::vector<Item> items;
  std::vector<Chain> chains;
  std::optional<Tutorial> tutorial;
  // Where spare holes may go, in the order of use. With none, they stand in a row along the top.
  std::vector<Vec2> sparePlaces;
  // How many there are. Left to the solver when not given.
  std::optional<int> spareCount;

  std::string Id() const;
  // The bolt that a designer means by this point, or null.
  const Bolt* BoltAt(Vec2 point) const;
  int MostSpareHoles() const;
  // The finished stage: with that many spare holes and, where the row has one, the bonus hole.
  Design WithSpareHoles(int count) const;
};

// By layer, from the back.
inline constexpr std::array<std::string_view, 10> kColors = {"blue",   "yellow", "red",  "green",  "violet",
                                                             "orange", "teal",   "pink", "indigo", "lime"};

// Throws `std::runtime_error` with the name and the line of the first mistake.
std::vector<Design> ParseDesigns(std::string_view text, std::string_view name);
// Those of all the folder's files, in playing order.
std::vector<Design> LoadDesigns(const Path& folder);

}  // namespace pinfall::stages
