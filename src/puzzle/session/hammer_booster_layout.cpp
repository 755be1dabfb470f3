/*
 * Builds the hammer booster's scene object in code: a dark mask with a hint, the hammer with its
 * striking point, and the two animation clips. `Build` fills the handles that `HammerBooster`
 * works with, and `HammerTemplate` wraps it for instantiation. The strike's timing comes from the
 * booster's own constants, so picture and blow stay together.
 */
#include "engine/render/world_text.h"
#include "engine/tween/curve.h"
#include "puzzle/board/board_layout.h"
#include "puzzle/board/effects_layout.h"
#include "puzzle/session/hammer_booster.h"

namespace pinfall {
namespace {

constexpr int kMaskOrder = -100;
constexpr int kToolOrder = 100;
constexpr Vec2 kHintPosition{0, -6.35f};
// Where the hand holds it, from the striking point, and the angle at which its face lands there.
constexpr Vec2 kGrip{2, 0.9f};
constexpr float kBlowAngle = 90;
constexpr float kRestAngle = 28;
constexpr float kIdlePeriod = 1.2f;

SceneObject& AddMask(SceneObject& root) {
  SpriteRenderer& mask = AddPicture(root, "Mask", "ui/panel", kMaskOrder);
  mask.drawMode = DrawMode::Sliced;
  mask.size = {14, 23};
  mask.color = Color::Hex(0x0c2038, 0.78f);

  auto& hint = mask.Object().AddChild("Hint", kHintPosition).Add<WorldText>();
  hint.text = "Tap a bar to smash it!";
  hint.style = {.size = 62, .outlineWidth = 7};
  // At 99 the hint lies just under the target at 100 and the tool at 101.
  hint.sortingOrder = kToolOrder - 1;
  return mask.Object();
}

Animator& AddSwing(SceneObject& tool) {
  constexpr float kHit = HammerBooster::kHitTime;
  // Starts at 28 degrees, draws back to -25 at 0.28 s, lands at 90 at 0.4 s, recoils to 76 at 0.5
  // s and is back at 28 after 1 s. The landing must stay at `kHitTime`, when `DelayHit` smashes
  // the bar.
  const Curve swing{{{0, kRestAngle},
                     {kHit * 0.7f, -25, Ease::OutQuad},
                     {kHit, kBlowAngle, Ease::InQuad},
                     {kHit + 0.1f, kBlowAngle - 14, Ease::OutQuad},
                     {HammerBooster::kStrikeTime, kRestAngle, Ease::InOutSine}}};
  auto& animator = tool.Add<Animator>();
  animator.defaultState = HammerBooster::kIdleState;
  animator.AddClip(
      HammerBooster::kIdleState,
      {.length = kIdlePeriod,
       .pose = [](SceneObject& object,
                  float seconds) { object.SetLocalAngle(kRestAngle + 6 * Wave(seconds / kIdlePeriod)); },
       .loop = true});
  animator.AddClip(HammerBooster::kStrikeState,
                   {swing.EndTime(), [swing](SceneObject& object, float seconds) {
                      object.SetLocalAngle(swing.Evaluate(seconds));
                    }});
  return animator;
}

void Build(SceneObject& root) {
  auto& booster = root.Add<HammerBooster>();
  booster.maskBgObj = AddMask(root);
  // An empty parent that `Aim` moves. Target and tool hang side by side under it, so the swing
  // turns the tool and leaves the striking point still.
  booster.hammer = root.AddChild("Hammer");
  booster.targetPoint = AddPicture(*booster.hammer, "Target", "board/target", kToolOrder).Object();
  booster.hammerAnim =
      AddSwing(AddPicture(*booster.hammer, "Tool", "board/hammer", kToolOrder + 1, kGrip).Object());
  booster.explosion = ShatterEffect();
}

}  // namespace

Template HammerTemplate() { return {"HammerBooster", Build}; }

}  // namespace pinfall
