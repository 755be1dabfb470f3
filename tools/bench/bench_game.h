#pragma once

#include <memory>
#include <string>

#include "app/game_app.h"
#include "engine/render/window.h"

namespace pinfall {

class XmlGameManager;

// The whole game on a data folder of its own, stepped by the benchmarks. Only one may exist at a time.
class BenchGame {
 public:
  enum class Start { Bench, NewPlayer, ReturningPlayer };

  // Runs until the game is where `start` leads: the bench, the first level or the home.
  explicit BenchGame(Start start);
  ~BenchGame();

  // The one kept for `start`; any other is quit first.
  static BenchGame& Kept(Start start);
  static void QuitKept();

  // One frame of `seconds`, with no drawing.
  void Step(double seconds);
  void Draw();

  // On the bench. Reads `bars` bars' board from the working folder and builds it.
  void LoadBoard(int bars);
  void ClearBoard();
  // Keeps the board's bars from falling asleep.
  void HoldAwake();

 private:
  LaunchOptions Options(Start start);
  void RunUntil(const std::string& scene);

  std::string folder;
  Start start;
  std::unique_ptr<GameApp> app;
  std::unique_ptr<Window> window;
  XmlGameManager* bench = nullptr;
};

}  // namespace pinfall
