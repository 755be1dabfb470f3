/*
 * Describes the game's particle effects as data. Small builders such as ShockWave, Glints and
 * Smoke return settings, scaled by their arguments, and the templates combine them into whole
 * effects, with one particle system on the root and further ones on children. The settings
 * returned at the end are for other pieces to put on their own objects, as a bolt does with
 * IceShards and StarBurst. Pairs of numbers are ranges, and the lists named `OverLife` are curves
 * that multiply the starting value.
 */
#include "puzzle/board/effects_layout.h"

#include "engine/tween/ease.h"
#include "puzzle/board/board_layout.h"

namespace pinfall {
namespace {

constexpr Color kGold = Color::Hex(0xffc233);
constexpr Color kFlame = Color::Hex(0xff9f43);
constexpr Vec2 kFall{0, -14};

// Each part needs a child of its own, because it has its own settings and its own place in the
// stack.
void AddParticles(SceneObject& parent, std::string name, ParticleSettings settings, int order = 0) {
  parent.AddChild(std::move(name)).Add<ParticleSystem>(std::move(settings)).sortingOrder = order;
}

// A single ring that lives exactly as long as the effect. With size 1.2 and 0.3 seconds it grows
// from 0.3 to 1.2, quickly at first, and is clear by the end.
ParticleSettings ShockWave(Color color, float size, float seconds) {
  return {.sprites = {Sprite("fx/ring")},
          .colors = {color},
          .burst = 1,
          .duration = seconds,
          .lifetime = {seconds},
          .size = {size},
          .sizeOverLife = {0.25f, 0.7f, 0.9f, 1},
          .alphaOverLife = {1, 0.7f, 0}};
}

// `speed` is the upper limit and half of it the lower: Glints(6, 4) throws six sparks at 2 to 4.
// The drag soon brakes them while they shrink to nothing.
ParticleSettings Glints(int count, float speed) {
  return {.sprites = {Sprite("fx/spark")},
          .colors = {kWhite, kGold, kFlame},
          .burst = count,
          .duration = 0.1f,
          .lifetime = {0.2f, 0.4f},
          .speed = {speed / 2, speed},
          .drag = 5,
          .size = {0.2f, 0.4f},
          .sizeOverLife = {1, 0.8f, 0},
          .angle = {0, 90}};
}

// Speed and puff size grow with `size`, but the number of puffs does not. A size of 2 gives puffs
// of 0.6 to 0.9 that start at 2 to 4. The upward gravity makes them rise as the drag slows them.
ParticleSettings Smoke(float size) {
  return {.sprites = {Sprite("fx/puff")},
          .colors = {Color::Hex(0x8a8f99), Color::Hex(0xb9bcc4), Color::Hex(0x6a707c)},
          .burst = 10,
          .duration = 0.1f,
          .lifetime = {0.5f, 0.9f},
          .speed = {size, 2 * size},
          .gravity = {0, 2.5f},
          .drag = 4,
          .size = {0.3f * size, 0.45f * size},
          .sizeOverLife = {0.5f, 1, 1.15f},
          .alphaOverLife = {0.9f, 0.7f, 0},
          .angle = {0, 360},
          .spin = {-60, 60}};
}

// The wave, the fire and the glints lie over each other in that order. At size 2.4 the wave
// reaches 3.6 and the glints fly at 6 to 12, so the blast keeps its proportions at any size.
void AddFireball(SceneObject& root, float size) {
  AddParticles(root, "Wave", ShockWave(kFlame, 1.5f * size, 0.4f), 1);
  // One picture of the blast, at any angle, so that repeated explosions do not look stamped. It
  // keeps swelling slightly, to 1.1 times its size, while it fades.
  AddParticles(root, "Fire",
               {.sprites = {Sprite("board/blast")},
                .burst = 1,
                .duration = 0.1f,
                .lifetime = {0.4f},
                .size = {size},
                .sizeOverLife = {0.3f, 0.9f, 1, 1.05f, 1.1f},
                .alphaOverLife = {1, 1, 1, 0},
                .angle = {0, 360}},
               2);
  AddParticles(root, "Glints", Glints(14, 5 * size), 3);
}

// The object switches itself off when its particles are done, so it can be switched on again
// instead of being made anew. The builder copies the settings each time, so one template can make
// many objects.
Template Pooled(std::string name, ParticleSettings settings) {
  settings.deactivateWhenFinished = true;
  return {std::move(name), [settings](SceneObject& root) { root.Add<ParticleSystem>(settings); }};
}

// The glints lie over the fork, and the ring lies under it.
void BuildLightning(SceneObject& root) {
  root.Add<ParticleSystem>(Glints(24, 9)).sortingOrder = 2;
  AddParticles(root, "Wave", ShockWave(kGold, 3.5f, 0.4f));

  constexpr float kFlashTime = 0.5f;
  SpriteRenderer& fork = AddPicture(root, "Fork", "board/lightning", 1);
  fork.sortingLayer = SortingLayer::Effects;
  // The animator sits on the fork's own object, so the renderer that this refers to is there
  // whenever the pose runs.
  const auto flicker = [&fork](SceneObject& object, float seconds) {
    // The picture is mirrored every 0.07 seconds: at 0.1 the quotient is cut to 1 and it is
    // flipped, at 0.15 it is 2 and it is not.
    fork.flipX = static_cast<int>(seconds / 0.07f) % 2 == 1;
    // The fade starts slowly. Halfway, at 0.25 seconds, the alpha is still 0.75.
    fork.color.a = 1 - Eased(Ease::InQuad, seconds / kFlashTime);
    // Over the half second the width shrinks from 1.3 to 0.8 while the height stays the same.
    object.SetLocalScale({1.3f - seconds, 1.4f});
  };
  auto& animator = fork.Object().Add<Animator>();
  animator.defaultState = "Strike";
  animator.AddClip(animator.defaultState, {.length = kFlashTime, .pose = flicker});
}

void BuildShatter(SceneObject& root) {
  // Switched off before any particle system is added, so that nothing plays until the object is
  // switched on.
  root.SetActive(false);
  // The shards take order 4, in front of the fireball's parts, which take 1 to 3.
  root.Add<ParticleSystem>(ParticleSettings{.sprites = {Sprite("fx/shard")},
                                            .burst = 22,
                                            .duration = 0.1f,
                                            .lifetime = {0.6f, 0.95f},
                                            .speed = {3, 9},
                                            .gravity = kFall,
                                            .drag = 1,
                                            .size = {0.25f, 0.55f},
                                            .angle = {0, 360},
                                            .spin = {-500, 500}})
      .sortingOrder = 4;
  AddFireball(root, 2.4f);
}

}  // namespace

Template TapEffect() { return Pooled("TapEffect", ShockWave(Color::Hex(0x3d9df2, 0.7f), 1.2f, 0.3f)); }

Template BarImpactEffect() { return Pooled("BarImpactEffect", Glints(6, 4)); }

// Direction 0 points along x, and the gravity pulls back along x too, so the confetti shoots out
// sideways, brakes hard and drifts back instead of falling. Confetti is listed twice, which gives
// it two chances to the star's one.
Template PieceDropEffect() {
  return Pooled("PieceDropEffect",
                {.sprites = {Sprite("fx/confetti"), Sprite("fx/confetti"), Sprite("fx/star")},
                 .colors = {kGold, kFlame, Color::Hex(0xff5d5d), Color::Hex(0x39c46a), Color::Hex(0x3d9df2),
                            Color::Hex(0x9b6df2)},
                 .burst = 28,
                 .duration = 0.1f,
                 .lifetime = {0.9f, 1.3f},
                 .speed = {21, 35},
                 .direction = 0,
                 .spread = 34,
                 .gravity = {-5, 0},
                 .drag = 2.8f,
                 .size = {0.22f, 0.38f},
                 .angle = {0, 360},
                 .spin = {-420, 420}});
}

Template LightningEffect() { return {"LightningEffect", BuildLightning}; }

// The smoke is on the root and the fireball on children, all scaled by the same size.
Template ExplosionEffect(float size) {
  return {"ExplosionEffect", [size](SceneObject& root) {
            root.Add<ParticleSystem>(Smoke(size));
            AddFireball(root, size);
          }};
}

Template ShatterEffect() { return {"ShatterEffect", BuildShatter}; }

// The shards start at 4.5 at most, and the fall adds 7 downwards in half a second, so even those
// thrown upwards soon drop.
ParticleSettings IceShards() {
  return {.sprites = {Sprite("board/ice_shard")},
          .burst = 12,
          .duration = 0.1f,
          .shape = EmitterShape::Circle,
          .shapeSize = {0.6f, 0.6f},
          .lifetime = {0.5f, 0.85f},
          .speed = {2, 4.5f},
          .spread = 240,
          .gravity = kFall,
          .size = {0.18f, 0.36f},
          .angle = {0, 360},
          .spin = {-400, 400}};
}

// With strong drag and no gravity the stars stop close to where they began, and they keep their
// full size before they shrink.
ParticleSettings StarBurst() {
  return {.sprites = {Sprite("fx/star")},
          .colors = {kGold, kFlame},
          .burst = 12,
          .duration = 0.1f,
          .lifetime = {0.4f, 0.6f},
          .speed = {3, 6},
          .drag = 5,
          .size = {0.22f, 0.4f},
          .sizeOverLife = {1, 1, 0.2f},
          .angle = {0, 360},
          .spin = {-240, 240}};
}

// A steady stream instead of a burst, and it has to be started by a call. The streaks leave a flat
// box downwards, within a narrow spread, and are turned along their flight. At 36 a second and
// about a third of a second each, some 12 are in the air at once.
ParticleSettings Downdraught() {
  return {.sprites = {Sprite("fx/streak")},
          .colors = {Color::Hex(0x7cc4f5), Color::Hex(0x3d9df2)},
          .rate = 36,
          .loop = true,
          .shape = EmitterShape::Box,
          .shapeSize = {0.8f, 0.2f},
          .lifetime = {0.25f, 0.4f},
          .speed = {4, 6},
          .direction = -90,
          .spread = 14,
          .size = {0.4f, 0.7f},
          .alphaOverLife = {0.4f, 0.9f, 0},
          .faceVelocity = true,
          .playOnEnable = false};
}

// Also a stream, but sparse: 30 a second that live a quarter of a second on average leave seven or
// eight visible. They are slow and short-lived, so they stay close to their source.
ParticleSettings Sparks() {
  return {.sprites = {Sprite("fx/spark")},
          .colors = {kGold, kFlame, kWhite},
          .rate = 30,
          .loop = true,
          .lifetime = {0.15f, 0.35f},
          .speed = {0.6f, 2},
          .size = {0.12f, 0.24f},
          .sizeOverLife = {1, 0.2f},
          .angle = {0, 90}};
}

}  // namespace pinfall
