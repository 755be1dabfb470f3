/*
 * Plays the flight of a claimed booster's icon to its target on the board, where it bursts and the
 * caller's callback runs. One scene object is reused for each claim, so it is first stopped and
 * reset. A sequence then carries it through the beats, and its completion hides it, punches the
 * target and calls back.
 */
#include "engine/tween/tweens.h"
#include "game/services/audio_controller.h"
#include "puzzle/session/game_manager.h"

namespace pinfall {
namespace {

// The icon waits, grows, waits and flies, each for this long.
constexpr float kBeat = 0.5f;
constexpr float kShrinkDelay = 2;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kShrunkScale = 0.5f;
constexpr float kRewardEffectSeconds = 3;
constexpr Vec2 kPunch{0.1f, 0.1f};
constexpr float kPunchSeconds = 0.25f;

}  // namespace

void GameManager::ShowClaimBooster(const Sprite& icon, SceneObject& target, Action onCompleted) {
  SceneObject& claim = *boosterClaimRect;
  boosterClaimIcon->sprite = icon;
  claim.SetActive(true);
  // Tweens left from an earlier claim would go on moving and scaling this same object after the
  // reset below.
  Tweens::KillAll(claim);
  claim.SetLocalPosition({});
  claim.SetLocalScale(0);

  const auto arrive = [this, &target, onCompleted = std::move(onCompleted)] {
    SceneObject& effect = Instantiate(vfxRewardTemplate, target.Position());
    Tweens::DelayedCall(effect, kRewardEffectSeconds, [&effect] { Destroy(effect); });
    AudioController::TryPlaySFX(SoundName::booster_pop);
    boosterClaimRect->SetActive(false);
    Tweens::PunchScale(target, kPunch, kPunchSeconds).OnComplete([&target, onCompleted] {
      target.SetLocalScale(1);
      if (onCompleted) onCompleted();
    });
  };
  // Four beats of 0.5 s, so the icon lands and `arrive` runs 2 s after the call.
  Tweens::Sequence(claim)
      .AppendInterval(kBeat)
      .Append(Tweens::Scale(claim, 1, kBeat).SetEase(Ease::OutBack))
      .AppendInterval(kBeat)
      .Append(Tweens::Move(claim, target.Position(), kBeat).SetEase(Ease::InBack))
      .AlsoOwnedBy(target)
      .OnComplete(arrive);
  Tweens::Scale(claim, kShrunkScale, kShrinkSeconds).SetDelay(kShrinkDelay);
}

}  // namespace pinfall
