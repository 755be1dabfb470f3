/*
 * Describes how two bombs are put together: one that sits on a bolt and counts down, and one that
 * falls onto the board. Each template pairs a name with a build function, which adds the parts and
 * hands them to the component. `BombMechanic` plays its clips by state name, so both names must be
 * registered here.
 */
#include "engine/physics/rigidbody.h"
#include "puzzle/board/board_layout.h"
#include "puzzle/board/effects_layout.h"
#include "puzzle/mechanics/bomb_drop.h"
#include "puzzle/mechanics/bomb_mechanic.h"
#include "puzzle/mechanics/mechanics_layout.h"

namespace pinfall {
namespace {

// Among the parts of its bolt: the square below them all, and the bomb above.
constexpr int kSquareOrder = -1;
constexpr int kBombOrder = 10;

constexpr float kDropRadius = 0.54f;
// Light enough to burst on a bar without flinging it.
constexpr float kDropMass = 0.2f;
// The spin rolls it off a bolt that it hits dead centre.
constexpr float kDropSpin = -140;

void AddFuse(SceneObject& bomb, Vec2 tip) { bomb.AddChild("Fuse", tip).Add<ParticleSystem>(Sparks()); }

AnimationClip Throb(SpriteRenderer& ball, SpriteRenderer& square, float period, float strength) {
  const auto pose = [&ball, &square, period, strength](SceneObject& object, float seconds) {
    const float beat = strength * (1 + Wave(seconds / period)) / 2;
    object.SetLocalScale(1 + 0.14f * beat);
    ball.color = Lerp(kWhite, Color::Hex(0xff8c8c), beat);
    square.color.a = 0.55f + 0.45f * beat;
  };
  return {.length = period, .pose = pose, .loop = true};
}

void BuildBomb(SceneObject& root) {
  auto& bomb = root.Add<BombMechanic>();
  bomb.size = AddPicture(root, "Square", "board/blast_square", kSquareOrder);
  // `BombMechanic::Init` sets the picture's size to the side of the blast, which a simple picture
  // would not follow.
  bomb.size->drawMode = DrawMode::Sliced;
  // Fuse and number hang below the ball and throb with it. The square hangs below the root, so
  // that it keeps showing the true blast area.
  SpriteRenderer& ball = AddPicture(root, "Ball", "board/bomb", kBombOrder);
  AddFuse(ball.Object(), {0.36f, 0.38f});
  bomb.txtCount = AddBadgeNumber(ball.Object(), kBombOrder);

  bomb.animator = ball.Object().Add<Animator>();
  bomb.animator->AddClip(BombMechanic::kCalmState, Throb(ball, *bomb.size, 1.6f, 0.3f));
  bomb.animator->AddClip(BombMechanic::kUrgentState, Throb(ball, *bomb.size, 0.55f, 1));
  bomb.explosion = ExplosionEffect(3.2f);
  bomb.othersExplosion = ExplosionEffect(1.5f);
}

void BuildBombDrop(SceneObject& root) {
  auto& body = root.Add<Rigidbody>();
  body.SetMass(kDropMass);
  // A small, fast body could otherwise pass through a thin bar between two physics steps.
  body.SetContinuous(true);
  body.SetAngularVelocity(kDropSpin);
  root.Add<CircleCollider>(kDropRadius).SetBounce(0.35f);
  root.Add<BombDrop>().explosionFx = ShatterEffect();
  AddPicture(root, "Picture", "board/bomb_drop").sortingLayer = SortingLayer::Effects;
  AddFuse(root, {0.6f, 0.62f});
}

}  // namespace

Template BombTemplate() { return {"Bomb", BuildBomb}; }
Template BombDropTemplate() { return {"BombDrop", BuildBombDrop}; }

}  // namespace pinfall
