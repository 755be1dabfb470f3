/*
 * Plays one flight of tickets from a pile to a counter, then removes the effect. Every delay
 * counts from the same call, so the tweens of a ticket overlap by design and need no chaining. A
 * separate routine times the end instead of waiting for the tweens.
 */
#include "screens/ingame/coin_reward_eff.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace pinfall {
namespace {

// Between one ticket and the next.
constexpr float kStagger = 0.1f;
// From a ticket's appearance to its flight, and to its end.
constexpr float kFlyDelay = 0.5f;
constexpr float kVanishDelay = 1.5f;
constexpr float kScaleSeconds = 0.3f;
constexpr float kFlySeconds = 0.8f;
constexpr float kTurnSeconds = 0.5f;

}  // namespace

void CoinRewardEff::CountCoins(int amount, const SceneObject& target, Action countOne, Action countAll) {
  // A negative amount becomes 0 and a large one stops at the pile's size, so countOne runs per
  // ticket, not per unit of amount. With 3 tickets the last one lands at 0.2 + 0.5 + 0.8 = 1.5 s
  // and the end comes at 1.8 s.
  const int count = std::clamp(amount, 0, static_cast<int>(pileOfCoins->ChildCount()));
  pileOfCoins->SetActive(true);
  for (int i = 0; i < count; ++i) {
    SceneObject& coin = pileOfCoins->Child(i);
    const float delay = kStagger * static_cast<float>(i);
    coin.SetActive(true);
    Tweens::Scale(coin, 1, kScaleSeconds).SetDelay(delay).SetEase(Ease::OutBack);
    Tweens::Move(coin, target.Position(), kFlySeconds)
        .SetDelay(delay + kFlyDelay)
        .SetEase(Ease::InBack)
        .OnComplete(countOne);
    Tweens::Rotate(coin, 0, kTurnSeconds).SetDelay(delay + kFlyDelay).SetEase(Ease::Flash);
    Tweens::Scale(coin, 0, kScaleSeconds).SetDelay(delay + kVanishDelay).SetEase(Ease::OutBack);
  }
  StartRoutine(IFinish(kStagger * static_cast<float>(count) + kVanishDelay, std::move(countAll)));
}

Routine CoinRewardEff::IFinish(float seconds, Action countAll) {
  co_await Seconds(seconds);
  Destroy(Object());
  if (countAll) countAll();
}

}  // namespace pinfall
