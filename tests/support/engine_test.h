#pragma once

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/engine.h"
#include "support/temp_folder.h"

namespace pinfall {

// Whether a line of this run's log contains the text.
bool WasLogged(std::string_view text);

// A bare engine on a fresh data folder, with a stepped clock. A test fails when the frame loop has caught a
// different number of exceptions than `expectedExceptions`.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { Restart(); }
  ~EngineTest() override;

  // Quits, and starts a new run on the same data folder.
  void Restart();
  void Quit();

  // Frames of 1/60 s. Background work gets time to finish before each.
  void Step(int frames = 1);
  void RunFor(float seconds);
  // False when the condition has not come true within that much game time.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
  // Presses and releases the pointer at a screen point.
  void Tap(Vec2 screenPoint);

  TempFolder folder;
  // Given to each run, as the driver gives one. When empty, a run draws its own, as the game does.
  std::optional<std::uint64_t> seed = 1;
  std::optional<Engine> engine;
  int expectedExceptions = 0;

 private:
  int exceptions = 0;
};

}  // namespace pinfall
