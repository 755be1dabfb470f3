/*
 * Burns a bar up and destroys it, either on `PlayBurnFX` or as the end of a lightning strike. For
 * a strike, `SetMechanic` takes the bar out of physics and raises `MechanicBegin`, and `Start`
 * launches the routine that waits, flashes, burns and raises `MechanicEnd`. If the mechanic is set
 * after `Start` has run, that routine is not launched and the end is not raised.
 */
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "game/services/audio_controller.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/base_gameplay.h"

namespace pinfall {
namespace {

constexpr float kStrikeDelay = 1.65f;
// The hard stage's warning is still on screen.
constexpr float kHardStageDelay = 1;

constexpr float kUnburnt = -0.1f;
constexpr float kBurnDelay = 0.3f;
constexpr float kFadeTime = 0.35f;
constexpr float kBurnTime = 0.25f;

}  // namespace

void Bar::SetMechanic(Mechanic value) {
  mechanic = value;
  if (lightningMark) lightningMark->SetActive(IsStruck());
  if (!IsStruck()) return;
  Log::Info("Lightning");
  physicBody->SetSimulated(false);
  BaseGameplay::MechanicBegin->Raise(mechanic);
}

void Bar::Start() {
  if (IsStruck()) StartRoutine(IStrike());
}

Routine Bar::IStrike() {
  Log::Warning("Do animation");
  co_await Seconds(kStrikeDelay);
  if (BaseGameplay::baseInstance->IsHardLevel) co_await Seconds(kHardStageDelay);

  const Handle<SceneObject> flash =
      ObjectPool::Spawn(BaseGameplay::baseInstance->lightningVfx, Object().Position());
  AudioController::TryPlaySFX(SoundName::lightning_strike);
  co_await IPlayBurnFX();
  // Carries the same mechanic as the begin event, so that the controller's count for it goes back
  // down.
  BaseGameplay::MechanicEnd->Raise(mechanic);
  if (flash) ObjectPool::Recycle(*flash);
}

Routine Bar::IPlayBurnFX() {
  MaterialPropertyBlock& materialPropertyBlock = view->propertyBlock;
  view->material = BaseGameplay::baseInstance->burnMaterial;
  materialPropertyBlock.SetTexture("_MainTex", view->sprite);
  materialPropertyBlock.SetFloat("_FadeAmount", kUnburnt);
  materialPropertyBlock.SetFloat("_FadeBurnWidth", 0);
  if (lightningMark) lightningMark->SetActive(false);
  co_await Seconds(kBurnDelay);

  // The rims are pictures of their own, which the burn does not reach.
  for (SceneObject& hole : Alive(holes)) {
    if (auto* rim = hole.GetInChildren<SpriteRenderer>()) Tweens::Fade(*rim, 0, kBurnTime);
  }
  // The callback writes through a reference into the view, so it must not outlive the view.
  Tweens::Value(
      *view, materialPropertyBlock.GetFloat("_FadeAmount"), 1, kFadeTime,
      [&materialPropertyBlock](float amount) { materialPropertyBlock.SetFloat("_FadeAmount", amount); });
  co_await Seconds(kBurnTime);

  // `screwed` is written after this, and `IStrike` still reads `mechanic`, so both rely on
  // `Destroy` not freeing the bar at once.
  Destroy(Object());
  screwed = false;
}

}  // namespace pinfall
