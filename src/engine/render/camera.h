#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pinfall {

// Looks at the world from its object's position. The view always has the canvas's proportions; without a
// camera it is centred on the origin, at the default size.
class Camera : public Component {
 public:
  static constexpr float kDefaultHalfHeight = 9.6f;
  static constexpr Color kDefaultBackground = Color::Hex(0x22303f);

  float halfHeight = kDefaultHalfHeight;
  Color background = kDefaultBackground;

  // The camera that was enabled last, or null.
  static Camera* Main();
  // The part of the world that is on screen.
  static Rect View();
  static Vec2 ScreenToWorld(Vec2 screenPoint);
  static Vec2 WorldToScreen(Vec2 worldPoint);

 private:
  void OnEnable() override;
};

}  // namespace pinfall
