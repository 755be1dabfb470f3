#pragma once

#include <cstdint>

namespace pinfall {

// Game time and real time, in seconds since the run began. Both stand still within a frame.
class Time {
 public:
  // The length of a physics step.
  static constexpr float kFixedStep = 0.02f;

  // Game time follows the time scale and skips long stalls.
  static double Now();
  static float Delta();
  static float Scale();
  static void SetScale(float scale);

  // While anything holds it, game time stands still as it does at a scale of 0, and real time goes on: for
  // what hides the whole game, such as a full-screen ad. Each `Hold` is ended by one `Release`.
  static void Hold();
  static void Release();
  static bool IsHeld();

  // Real time ignores the scale. `RealNow` may be read from any thread.
  static double RealNow();
  static float RealDelta();

  static std::uint64_t Frame();

  // Begins a frame that comes `seconds` after the last one. For the frame loop.
  static void BeginFrame(double seconds);
  // Lets real time pass without a frame, as it does while the app is in the background.
  static void Skip(double seconds);
};

}  // namespace pinfall
