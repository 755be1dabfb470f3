#pragma once

#include <map>
#include <optional>

#include "engine/core/random.h"
#include "stages/board_view.h"
#include "stages/player.h"

namespace pinfall::stages {

// A sensible player, who looks one move ahead: frees pieces, keeps holes open, and is a little erratic.
class Instinct {
 public:
  explicit Instinct(Random& random) : random(random) {}

  // Makes moves until the board is empty, or the time is up, or it gets nowhere. `onMove` hears of each.
  // With `opening`, the first move is of that bolt.
  void Play(Player& player, float seconds,
            const std::function<void(const Move&, const BoardView&)>& onMove = {}, std::string opening = {});

 private:
  struct Option {
    Move move;
    float worth;
  };

  std::vector<Option> Options(const BoardView& view) const;
  float Whim();

  Random& random;
  // Since the last progress, by id.
  std::map<std::string, int> timesMoved;
};

}  // namespace pinfall::stages
