#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace pinfall {

class SceneObject;

// Implemented by components that answer the pointer. An event goes to the nearest object with such a
// component at or above the topmost graphic under the pointer that blocks it. Points are in the world.
class PointerHandler {
 public:
  virtual void OnPointerDown(Vec2 /*point*/) {}
  // Each frame in which the pressed pointer has moved, wherever it is.
  virtual void OnPointerMove(Vec2 /*point*/) {}
  // Wherever the pointer is released; also when a scroll view takes the press over.
  virtual void OnPointerUp() {}
  // The pressed pointer has left the object.
  virtual void OnPointerExit() {}
  // Pressed and released on the object.
  virtual void OnPointerClick() {}
  // When true, no scroll view takes the press over.
  virtual bool KeepsPress() const { return false; }

 protected:
  ~PointerHandler() = default;
};

// A control that a player could hit now.
struct ReachableControl {
  SceneObject* object;
  // The first text on it, without markup.
  std::string label;
  // A screen point at which a press reaches it: its centre, unless that is covered or clipped.
  Vec2 screenPoint;
};

// The canvases as a whole.
class Ui {
 public:
  // True when a graphic that blocks the pointer was under it as this frame's input was dispatched. The
  // board asks this before it takes a tap.
  static bool IsPointerOverUi();
  // Whether such a graphic lies over that point in the world now.
  static bool Covers(Vec2 worldPoint);

  // Bottom first.
  static std::vector<ReachableControl> ReachableControls();
  // Without markup, in drawing order.
  static std::vector<std::string> VisibleTexts();

  // For the frame loop.
  static void DispatchInput();
};

}  // namespace pinfall
