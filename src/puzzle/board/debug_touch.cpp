/*
 * Shows a piece's tap target while the developer switch is on: Flash fades the circle in, holds it
 * and fades it out, two seconds in all. Both public calls go through Find, which remembers the
 * renderer once found; a piece without the child is left alone.
 */
#include "puzzle/board/debug_touch.h"

#include "engine/tween/tweens.h"
#include "game/dev/gameplay_dev_tool.h"

namespace pinfall {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kHoldTime = 1;

}  // namespace

SpriteRenderer* DebugTouch::Find(const SceneObject& piece) {
  if (const SceneObject* child = circle ? nullptr : piece.FindChild(kChildName))
    circle = child->Get<SpriteRenderer>();
  return circle.Get();
}

void DebugTouch::Reset(const SceneObject& piece) {
  if (!Find(piece)) return;
  circle->Object().SetActive(GameplayDevTool::DebugTouch());
  circle->color = kClear;
}

void DebugTouch::Flash(const SceneObject& piece, std::optional<float> radius) {
  if (!Find(piece) || !GameplayDevTool::DebugTouch()) return;
  circle->Object().SetActive(true);
  // A new tap starts the flash afresh instead of fading against the old one.
  Tweens::KillAll(*circle);
  // The scale is relative to the picture's radius of 0.7: a target of 0.35 gives 0.5, and no value
  // gives 1.
  circle->Object().SetLocalScale(radius.value_or(kRadius) / kRadius);
  circle->color = {0, 1, 0, 0};
  Tweens::Sequence(*circle)
      .Append(Tweens::Fade(*circle, 1, kFadeTime))
      .AppendInterval(kHoldTime)
      .Append(Tweens::Fade(*circle, 0, kFadeTime));
}

}  // namespace pinfall
