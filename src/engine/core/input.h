#pragma once

#include <string>

#include "engine/core/math.h"

namespace pinfall {

// The size of every canvas. Screen points are in these units, with the origin at the top left.
inline constexpr Vec2 kCanvasSize{1080, 1920};

enum class KeyCode { Backspace = 8, Enter = 13, Escape = 27 };

// The player's one finger and the keyboard, as they stand in this frame.
class Input {
 public:
  static bool PointerWentDown();
  static bool PointerIsDown();
  static bool PointerWentUp();
  // A screen point; `Camera::ScreenToWorld` turns it into a place in the world.
  static Vec2 PointerPosition();
  // The fingers on the screen, first down first: the pointer while it is pressed. The point of a touch is a
  // screen point, as the pointer's.
  static int TouchCount();
  static Vec2 TouchPosition(int index);
  // Notches of the mouse wheel in this frame; positive is away from the player.
  static float Wheel();
  static bool KeyWentDown(KeyCode key);
  static const std::string& TypedText();

  // For the host. What it feeds is seen from the next frame on, at most one press, release or key a frame,
  // so that a quick tap is never lost.
  static void FeedPointerDown(Vec2 screenPoint);
  static void FeedPointerMove(Vec2 screenPoint);
  static void FeedPointerUp();
  static void FeedWheel(float notches);
  static void FeedKey(KeyCode key);
  static void FeedText(std::string text);

  // For the frame loop.
  static void BeginFrame();
};

}  // namespace pinfall
