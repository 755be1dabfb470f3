/*
 * Settles a won stage and moves on to the next. `ShowWinPanel` works out the milestone, has
 * `RecordWin` save the rewards and advance the stage counter, and only then shows the panel and
 * perhaps an ad. An easy stage continues by itself, while a hard one waits for `NextLevelBtn` to
 * be called from elsewhere. Anything that needs the won level must therefore read it before
 * `RecordWin`, or allow for the counter having moved.
 */
#include <algorithm>
#include <utility>

#include "engine/core/preferences.h"
#include "framework/services/ads_service.h"
#include "game/analytics/mivo_analytics_helper.h"
#include "game/config/booster_config_asset.h"
#include "game/data/counting.h"
#include "game/data/user_data_service.h"
#include "game/progression/weekly_progression_service.h"
#include "game/progression/winning_streak.h"
#include "game/services/audio_controller.h"
#include "game/services/game_service.h"
#include "puzzle/session/game_manager.h"
#include "puzzle/session/stage_events.h"

namespace pinfall {
namespace {

// From the panel to the interstitial, and from there to the next stage.
constexpr float kAdDelay = 1;
constexpr float kNextStageDelay = 1;

UserDataService& Player() { return UserDataService::Instance(); }

void AdvanceStage() { GameService::SetCurrentLevelIndex(GameService::CurrentLevelIndex() + 1); }

int GrantPuzzlePieces() {
  if (!GameService::IsEnableBuildingMode()) return 0;
  // A hard win pays for the bars of both stages of the level, such as 8 easy and 12 hard for 20
  // pieces. The sum stops at the limit instead of overflowing.
  const int pieces =
      SaturatingAdd(*GameManager::LEVEL_EZ_PUZZLE_AMOUNT, *GameManager::LEVEL_HARD_PUZZLE_AMOUNT);
  Player().SetPuzzle(SaturatingAdd(Player().Puzzle(), pieces));
  Player().Save();
  return pieces;
}

}  // namespace

void GameManager::ForceWin() {
  // `isLoading` is tested first, so a call during loading does not mark the stage as finished.
  if (isLoading || std::exchange(isGameFinished, true)) return;
  StartRoutine(ShowWinPanel());
}

Routine GameManager::ShowWinPanel() {
  DeselectCurrentBolt();
  // These three are taken before `RecordWin`, which advances the counter and marks a completed
  // milestone as claimed. Read afterwards, they would describe the next stage.
  const bool hard = GameService::CurrentLevelIndex() % 2 == 1;
  const int curLevel = GameService::CurrentLevel();
  const ProgressionDisplayData data = CalculateProgression(hard, curLevel);
  // In one write, so that a game that is killed here keeps the new stage index and its rewards together, or
  // neither.
  int puzzleReward = 0;
  Preferences::SaveTogether([&] { puzzleReward = RecordWin(hard, curLevel, data); });
  co_await EndOfFrame();

  AudioController::TryPlaySFX(SoundName::sub_level_win);
  WinPanel->Object().SetActive(true);
  WinPanel->Show(curLevel, hard, timer, data, puzzleReward);
  co_await Seconds(kAdDelay);

  const FirebaseConfig* remote = GameService::RemoteConfig();
  // Without a remote config there is no ad.
  if (hard && remote && curLevel >= remote->adsFirstShowAtLevel && CanShownIS())
    AdsService::Instance().ShowInterstitial({}, {}, {}, 0, "win", "Level_Complete");
  co_await Seconds(kNextStageDelay);

  // `RecordWin` has already advanced the counter, hence false. It happens 2 s after the panel
  // appears.
  if (!hard) NextLevelBtn(false);
}

int GameManager::RecordWin(bool hard, int curLevel, const ProgressionDisplayData& data) {
  Player().Profile().isNewUser = false;
  if (hard && curLevel >= WinningStreak::kFirstLevel) WinningStreak::OnWin();
  tickedToClaim = 0;
  if (data.isClear) {
    tickedToClaim = data.progression->ticked;
    Player().SetUnClaimedTicket(tickedToClaim);
    // The tickets are owed from here on, and the levels come round again after the last one.
    Player().Profile().progressionClaimed.push_back(data.progression->start);
  }
  if (hard) MivoAnalyticsHelper::CheckLogCheckPoint(curLevel);
  // One more than the current index, which is the value the counter takes further down.
  MivoAnalyticsHelper::SetUserLevelProperty(GameService::CurrentLevelIndex() + 1);
  Player().Save(true);

  StageEvents::LogWin(timer, playTime, IsHardLevel);
  AdvanceStage();
  // The weekly event opens by the level reached, so only after the advance.
  const int puzzleReward = hard ? GrantPuzzlePieces() : 0;
  if (level->TotalZarov() > 0) WeeklyProgressionService::Instance().AddProgress(level->TotalZarov(), false);
  return puzzleReward;
}

ProgressionDisplayData GameManager::CalculateProgression(bool isHard, int currentPassLevel) const {
  const ProgressionConfig* milestone = progressionConfigAsset->GetProgressionAt(currentPassLevel);
  if (!milestone) return {};
  const bool isClaimed = std::ranges::count(Player().Profile().progressionClaimed, milestone->start) > 0;
  // For a milestone from level 11 to 20, level 14 gives place 4 of 10. It completes with the hard
  // stage of level 20, provided that its start is not yet among the claimed ones.
  return {.inProgress = !isClaimed,
          .isClear = !isClaimed && isHard && currentPassLevel >= milestone->clear,
          .current = currentPassLevel - milestone->start + 1,
          .total = milestone->clear - milestone->start + 1,
          .progression = *milestone};
}

void GameManager::ClaimTicked() {
  // The amount is taken out and zeroed in one step, so a second call pays nothing. The profile
  // must also still owe the tickets. The panel is told in either case.
  if (const int tickets = std::exchange(tickedToClaim, 0); tickets > 0 && Player().UnClaimedTicket() > 0) {
    Player().SetUnClaimedTicket(0);
    StageEvents::LogForLevel(MivoAnalyticsHelper::claim_reward);
    Player().AddTicket(tickets);
  }
  WinPanel->ClaimedReward();
}

void GameManager::NextLevelBtn(bool addLevel) {
  // Both a button and the win routine can lead here; the first call wins, and the stage is not
  // skipped twice.
  if (std::exchange(isLeaving, true)) return;
  if (IsHardLevel) {
    UseEquippedBooster();
    BonusFirstTimeUnlockBooster();
    Player().ResetLoseCount();
    // The counter already stands at the next stage, so one is taken off to get back to the level
    // just won.
    if (FirebaseConfig::isBackToHome(GameService::CurrentLevel() - 1))
      return GameService::Instance().GoToHome(false);
  }
  WinPanel->Object().SetActive(false);
  if (addLevel) AdvanceStage();
  GameService::Instance().PlayGame(false);
}

void GameManager::UseEquippedBooster() {
  // The loop runs over its own copy, because using a booster may change the player's list.
  const std::vector<BoosterData> owned = Player().EquippedBoosters();
  for (const BoosterData& booster : owned) Player().UseEquippedBooster(booster.id);
}

void GameManager::BonusFirstTimeUnlockBooster() const {
  for (const std::string_view id : {BoosterConfig::BOMB, BoosterConfig::LIGHTNING_STRIKE}) {
    // `DisplayLevel` was set when the stage loaded and still names the won level. A player who
    // already has the booster gets no extra one.
    if (Player().GetEquippedBoosterAmount(id) == 0 && GameService::IsLevelUnlockBooster(id, DisplayLevel))
      Player().ClaimMechanicBooster(id, 1);
  }
}

}  // namespace pinfall
