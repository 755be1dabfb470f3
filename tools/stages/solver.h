#pragma once

#include <optional>
#include <string>

#include "engine/core/random.h"
#include "stages/design.h"
#include "stages/player.h"

namespace pinfall::stages {

// Plays one finished stage over and over, each time on a new workbench.
class Solver {
 public:
  // What a solution may take at the steady pace.
  static constexpr float kTimeAllowed = Player::kCountdown * 2 / 3;

  Solver(const Design& stage, std::uint64_t seed);

  // The place of a piece that moves before the first tap.
  std::optional<Vec2> FindRestlessPiece() const;
  // Whether a sensible player wins that often within so many games.
  bool IsWonOften(int wins, int games);
  // A solution that holds, or nothing after that many attempts.
  std::optional<Solution> Solve(int attempts);
  // Whether it wins in time at every pace, and whatever was played before.
  bool Holds(const Solution& solution) const { return !FirstWeakMove(solution); }
  float SecondsFor(const Solution& solution) const;
  // Of a player who makes any legal move until the time is up.
  int RandomLosses(int games);
  // Where the best attempt ended.
  const std::string& Obstacle() const { return best.outcome; }

 private:
  struct Line {
    Solution moves;
    // The work left after each move.
    std::vector<float> work;
    bool wins = false;
    std::string outcome;

    float WorkLeft() const { return work.empty() ? std::numeric_limits<float>::max() : work.back(); }
    void Cut(std::size_t length);
  };

  // Replays the line and plays on from there.
  Line Extend(Line line);
  std::optional<std::size_t> FirstWeakMove(const Solution& solution) const;

  std::string diagram;
  // What the tutorial wants tapped first, and whether that tap is a move of its own.
  std::string focus;
  bool focusIsOnlyTapped = false;
  Random random;
  Line best;
};

}  // namespace pinfall::stages
