#pragma once

#include <optional>

#include "engine/render/sprite_renderer.h"

namespace pinfall {

// The circle that shows developers how large the tap target of a bolt or a hole is.
class DebugTouch {
 public:
  static constexpr char kChildName[] = "DebugCircle";
  // The radius of the circle's picture, and of a tap target unless a developer has chosen another.
  static constexpr float kRadius = 0.7f;

  // Leaves the piece's circle clear, and active only while the developer switch is on.
  void Reset(const SceneObject& piece);
  // Nothing happens while that switch is off.
  void Flash(const SceneObject& piece, std::optional<float> radius);

 private:
  SpriteRenderer* Find(const SceneObject& piece);

  Handle<SpriteRenderer> circle;
};

}  // namespace pinfall
