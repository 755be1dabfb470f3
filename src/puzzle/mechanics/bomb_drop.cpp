/*
 * Carries out the end of a falling bomb: it explodes on a bar, or fizzles at the wall or on the
 * timeout. `Explode` and `Fizzle` both set `hasExploded` first, so the earliest ending wins and a
 * later contact or the timer does nothing.
 */
#include "puzzle/mechanics/bomb_drop.h"

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "game/services/audio_controller.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/base_gameplay.h"

namespace pinfall {
namespace {

constexpr float kExplosionLifetime = 1;

void Tint(const SceneObject& effect, Color color) {
  if (auto* particles = effect.Get<ParticleSystem>()) {
    particles->settings.colors = {color};
  } else {
    Log::Error("BombDrop: Update color. Err - '{}' has no particles", effect.name);
  }
}

}  // namespace

void BombDrop::Start() {
  Tweens::DelayedCall(*this, timeout, [this] { Fizzle(); });
}

// The walls are triggers and arrive here, while solid contacts come through `OnCollisionEnter`.
void BombDrop::OnTriggerEnter(Collider& other) {
  if (other.Object().tag == BoardTag::kWall) Fizzle();
}

void BombDrop::Touch(SceneObject& other) {
  if (other.tag == BoardTag::kBar) Explode(other);
  if (other.tag == BoardTag::kWall) Fizzle();
}

void BombDrop::Explode(const SceneObject& struck) {
  if (std::exchange(hasExploded, true)) return;
  AudioController::TryPlaySFX(SoundName::bomb);
  SceneObject& effect = Instantiate(explosionFx, Object().Position());
  if (auto* bar = struck.Get<Bar>()) {
    Tint(effect, bar->GetColor());
    effect.SetActive(true);
    Object().SetActive(false);
    bar->PlayBurnFX();
  }
  // The bomb is hidden at once when it hits a bar, but is removed only with its effect, a second
  // later.
  for (SceneObject* spent : {&effect, &Object()})
    Tweens::DelayedCall(*spent, kExplosionLifetime, [spent] { Destroy(*spent); });
  // Raised at the hit, without waiting for the effect to finish.
  BaseGameplay::MechanicEnd->Raise(Mechanic::Bomb);
}

void BombDrop::Fizzle() {
  if (std::exchange(hasExploded, true)) return;
  BaseGameplay::MechanicEnd->Raise(Mechanic::Bomb);
  Destroy(Object());
}

}  // namespace pinfall
