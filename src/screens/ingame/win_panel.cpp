/*
 * Switches the parts of the level-complete panel on and off over time and chooses what it offers.
 * Show resets the parts and, for a hard level, stores the progression and starts IShowCongrats.
 * ContinueResult then reads that stored progression and either moves on to the next level or
 * starts IShowMilestone, so Show must have run with isHard set before it. The waits sit in
 * coroutines, so the game keeps running while a screen is up.
 */
#include "screens/ingame/win_panel.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/preferences.h"
#include "engine/tween/tweens.h"
#include "framework/utils/random_helper.h"
#include "game/data/user_data_service.h"
#include "game/services/audio_controller.h"
#include "game/services/game_service.h"
#include "game/services/google_mobile_ads_helper.h"
#include "game/services/rating_service.h"
#include "puzzle/session/game_manager.h"
#include "screens/home/main_menu.h"

namespace pinfall {
namespace {

constexpr char kRatingKey[] = "ShowRating";
constexpr float kMinute = 60;
constexpr float kCongratsDelay = 1.5f;
constexpr float kRatingDelay = 1;
constexpr float kFadeSeconds = 0.2f;
// Counted from the opening of the milestone screen, the bar starts at 0.25 s and is full at 0.25 +
// 0.5 = 0.75 s. The reward popup follows at 0.25 + 0.8 = 1.05 s; with kRewardDelay below
// kFillSeconds it would cover a bar that still moves.
constexpr float kFillDelay = 0.25f;
constexpr float kFillSeconds = 0.5f;
constexpr float kRewardDelay = 0.8f;

}  // namespace

// Halves go to the even neighbour.
std::string WinPanel::TimeTaken(float seconds) {
  const long rest = std::lrint(std::fmod(seconds, kMinute));
  if (seconds < kMinute) return fmt::format("YOU TOOK {0} SECONDS", rest);
  // The cast drops the part of a minute that `rest` already holds: 125.4 s gives 2 and 5.
  return fmt::format("YOU TOOK {0} MINUTE {1} SECONDS", static_cast<int>(seconds / kMinute), rest);
}

void WinPanel::Show(int level, bool isHard, float time, const ProgressionDisplayData& progressionDisplayData,
                    int puzzleReward) {
  checkGO->SetActive(true);
  // An earlier showing may have left these on. tickedBox lies inside the milestone screen, so left
  // on it would appear with that screen, before the bar moves.
  for (SceneObject* part : {&*congratsGO, &*tickedBox, &*rewardPopup, &LevelCompleteScreen->Object(),
                            txtPuzzle->Object().Parent()})
    part->SetActive(false);
  if (!isHard) return;
  data = progressionDisplayData;
  StartRoutine(IShowCongrats(level, time, puzzleReward));
}

Routine WinPanel::IShowCongrats(int level, float time, int puzzleReward) {
  timeText->text = TimeTaken(time);
  co_await Seconds(kCongratsDelay);

  txtPuzzle->text = std::to_string(puzzleReward);
  txtPuzzle->Object().Parent()->SetActive(puzzleReward > 0);
  checkGO->SetActive(false);
  congratsGO->SetActive(true);
  // Only a home that has been seen can be asked to open its shop.
  shopBtn->SetActive(static_cast<bool>(MainMenu::instance));
  CheckAndShowPromoteIap();
  AudioController::TryPlaySFX(SoundName::level_win);
  co_await Seconds(kRatingDelay);

  CheckAndShowRating(level);
}

void WinPanel::CheckAndShowPromoteIap() {
  const FirebaseConfig* remote = GameService::RemoteConfig();
  if (!remote || !remote->enableLevelCompleteOffer) return;
  UserDataService& player = UserDataService::Instance();
  std::vector<Handle<IAPItem>> candidates;
  if (!player.IsBoughtStarterPack()) candidates.push_back(starterPack);
  if (!player.IsRemovedAds()) candidates.insert(candidates.end(), {removeAd, removeAdPack});

  const Handle<IAPItem> picked = candidates.empty() ? nullptr : RandomHelper::Choice(candidates);
  // With nothing left to offer, `picked` is null and matches no item, so the loop hides them all.
  for (IAPItem& item : Alive<IAPItem>({starterPack, removeAd, removeAdPack}))
    item.Object().SetActive(picked == &item);
  BindItems({picked}, *shopTicketConfigAsset, *this);
}

void WinPanel::CheckAndShowRating(int level) {
  const FirebaseConfig* remote = GameService::RemoteConfig();
  if (Preferences::GetInt(kRatingKey) != 0 || !remote) return;
  // The level has to match exactly: with 5 configured, level 6 does not ask, and the key stays
  // unset.
  if (!remote->enableRating || level != remote->show_app_review_at_level) return;
  // Stored before the request, so that playing the same level again stops at the first test above.
  Preferences::SetInt(kRatingKey, 1);
  Preferences::Save();
  GoogleMobileAdsHelper::DontShowNextCall();
  RatingService::Instance().Rating(remote->iOSAppId, false);
}

void WinPanel::ContinueResult() {
  if (!data.inProgress) return gameManager->NextLevelBtn(false);
  StartRoutine(IShowMilestone());
}

Routine WinPanel::IShowMilestone() {
  congratsGO->SetActive(false);
  // Made transparent, and the bar emptied, before the screen is switched on, so that neither shows
  // its old state ahead of the tweens.
  LevelCompleteScreen->alpha = 0;
  txtTicked->text = fmt::format("{0}/{1}", data.current, data.total);
  txtTickedAmount->text = txtRewardAmount->text = fmt::format("X{0}", data.progression->ticked);
  progress->fillAmount = 0;
  LevelCompleteScreen->Object().SetActive(true);
  Tweens::Fade(*LevelCompleteScreen, 1, kFadeSeconds);
  co_await Seconds(kFillDelay);

  // The casts keep the division in floating point: 2 of 5 fills 0.4 of the bar.
  Tweens::Field(*progress, &Image::fillAmount,
                static_cast<float>(data.current) / static_cast<float>(data.total), kFillSeconds);
  tickedBox->SetActive(true);
  if (!data.isClear) co_return;
  co_await Seconds(kRewardDelay);

  rewardPopup->SetActive(true);
  AudioController::TryPlaySFX(SoundName::reward_claim);
}

void WinPanel::FocusShop() {
  // The request is made before GoToHome, so it is already in place when home comes up.
  MainMenu::FocusShopOnEnable(1);
  GameService::Instance().GoToHome(false);
}

}  // namespace pinfall
