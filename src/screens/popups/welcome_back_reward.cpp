/*
 * Grants the welcome back gift and then plays its pictures. OnClaim marks the gift as claimed,
 * saves the rewards and starts PlayAnimation, which sends off one booster after another and
 * finally hides the popup. The rewards do not depend on the animation, so they stay granted if it
 * is cut short. Hide calls OnClose whether or not the gift was claimed.
 */
#include "screens/popups/welcome_back_reward.h"

#include "engine/core/preferences.h"
#include "engine/tween/tweens.h"
#include "game/config/booster_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/services/audio_controller.h"
#include "screens/home/ticket_flight.h"

namespace pinfall {
namespace {

constexpr float kHideDelay = 2;
// Between one picture and the next.
constexpr float kStagger = 0.15f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kFlyDelay = 0.5f;
constexpr float kFlySeconds = 1;
constexpr float kTurnSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.15f;
// Of a picture, and of the effect that it sets off.
constexpr float kLifetime = 3;

void DestroyLater(SceneObject& object) {
  Tweens::DelayedCall(object, kLifetime, [&object] { Destroy(object); });
}

}  // namespace

// Picture 2 starts to grow at 0.3 seconds, takes off at 0.8, arrives at 1.8 and is gone at 1.95.
// `target` must be set before the call. Its position is read once, so the pictures share one goal
// even if it moves.
void WelcomeBackRewardItem::AnimateImages(int quantity) {
  const Vec2 goal = target->Position();
  for (int index = 0; index < quantity; ++index) {
    const float delay = kStagger * static_cast<float>(index);
    SceneObject& image = Instantiate(imagePrefab, &Object());
    Tweens::Scale(image, 1, kGrowSeconds).SetDelay(delay).SetEase(Ease::OutBack);
    // The end of the flight uses this item as well as the picture, so the tween belongs to both.
    Tweens::Move(image, goal, kFlySeconds)
        .SetDelay(delay + kFlyDelay)
        .SetEase(Ease::InBack)
        .AlsoOwnedBy(*this)
        .OnComplete([this, goal] {
          AudioController::TryPlaySFX(SoundName::booster_item);
          SceneObject& effect = Instantiate(fxReward, &Object());
          effect.SetPosition(goal);
          DestroyLater(effect);
        });
    Tweens::Rotate(image, 0, kTurnSeconds).SetDelay(delay + kFlyDelay).SetEase(Ease::Flash);
    Tweens::Scale(image, 0, kShrinkSeconds).SetDelay(delay + kFlyDelay + kFlySeconds).SetEase(Ease::OutBack);
    // The lifetime counts from now, not from the picture's own delay, so it has to cover delay,
    // flight and shrinking.
    DestroyLater(image);
  }
}

bool WelcomeBackReward::Show(const GUIParameters& parameter) {
  if (!parameter.empty()) welcomeBackData = ParameterAs<WelcomeBackData>(parameter);
  // Brings the claim button back if the popup was claimed in an earlier showing.
  SetClaimed(false);
  return GUIBase::Show(parameter);
}

void WelcomeBackReward::Hide(const GUIParameters& parameter) {
  if (welcomeBackData && welcomeBackData->OnClose) welcomeBackData->OnClose();
  GUIBase::Hide(parameter);
}

void WelcomeBackReward::SetClaimed(bool value) {
  isClaimed = value;
  waiting->SetActive(!value);
  claimed->SetActive(value);
}

// The whole gift and the end of the offer are one write. What follows is only for show.
void WelcomeBackReward::OnClaim() {
  // Guards against a second click, which would grant the gift again.
  if (isClaimed) return;
  SetClaimed(true);
  Preferences::SaveTogether([this] {
    Preferences::DeleteKey(WELCOME_BACK_GIFT);
    for (const auto& reward : data->rewardList) Grant(reward);
  });
  StartRoutine(PlayAnimation());
}

// Sorts a reward by its name: tickets, boosters chosen before a level, and other boosters. A name
// that fits neither of the first two is added as a booster.
void WelcomeBackReward::Grant(const WelcomeBackConfigAsset::Reward& reward) {
  if (reward.name == WelcomeBackConfigAsset::TICKET) {
    TicketFlight::Grant(*iconTicket, reward.quantity);
  } else if (BoosterConfig::IsPreLevel(reward.name)) {
    UserDataService::Instance().ClaimMechanicBooster(reward.name, reward.quantity);
  } else {
    UserDataService::Instance().AddBooster(reward.name, reward.quantity);
  }
}

Routine WelcomeBackReward::PlayAnimation() {
  // Position in the gift links a tile to its quantity, and the shorter of the two lists ends the
  // loop. An empty place is skipped without a pause.
  for (std::size_t index = 0; index < std::min(listBooster.size(), data->rewardList.size()); ++index) {
    if (!listBooster[index]) continue;
    listBooster[index]->target = targetPos;
    listBooster[index]->AnimateImages(data->rewardList[index].quantity);
    co_await Seconds(interval);
  }
  // The last booster has had its interval already, so its pictures get 0.25 + 2 seconds with the
  // default interval; the first of them needs 1.65.
  co_await Seconds(kHideDelay);
  Hide({});
}

}  // namespace pinfall
