#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "stages/solution.h"

namespace pinfall {
class Bar;
class ILevelObject;
}  // namespace pinfall

namespace pinfall::stages {

// All that a player can do to a board, be it the game's or the workbench's.
struct Hands {
  static constexpr int kFramesPerSecond = 60;

  std::function<void()> step;
  // At a point of the world.
  std::function<void(Vec2)> tap;
};

// In seconds, but for the last.
struct Pace {
  // Before the first tap of a move, and between its two.
  float thought;
  float reach;
  // How far a piece may creep in a tenth of a second while the board counts as settled.
  float drift;
};

// About a second a move, and whatever the board needs to settle.
inline constexpr Pace kSteadyPace{0.2f, 0.4f, 0.04f};
inline constexpr Pace kSlowPace{0.6f, 0.7f, 0.02f};
// Does not wait for the last of a swing.
inline constexpr Pace kBriskPace{0.1f, 0.3f, 0.05f};

// Plays the board that is loaded, by taps.
class Player {
 public:
  static constexpr float kCountdown = 180;

  // Waits until the board takes taps and is at rest.
  Player(Hands hands, Pace pace);

  // Also waits for what follows. False, and without a tap, when the game would refuse the move.
  bool Make(const Move& move);
  // Up to the first move that can't be made. Answers how many were.
  std::size_t Follow(const Solution& solution);
  // Gives the last bars the time to leave.
  bool HasWon();
  float Seconds() const;

 private:
  void Wait(float seconds);
  void Settle();
  std::vector<Vec2> Landmarks() const;
  bool IsBoardEmpty() const;

  Hands hands;
  Pace pace;
  double startTime;
  std::vector<Handle<Bar>> bars;
  std::vector<Handle<ILevelObject>> others;
};

}  // namespace pinfall::stages
