/*
 * Connects the booster buttons and takes each booster from the tap to its effect. A tap that
 * passes the guards drops the selected bolt, then tries to use the booster for free or from stock.
 * If that fails, play is paused and an offer opens; its answer ends the pause and, when the
 * booster was taken, performs the same action, with spare undos added in the case of the undo.
 */
#include "game/analytics/mivo_analytics_helper.h"
#include "game/config/booster_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/services/game_service.h"
#include "puzzle/session/game_manager.h"
#include "puzzle/session/hammer_booster.h"

namespace pinfall {
namespace {

// They come with an undo that is bought.
constexpr int kSpareUndos = 2;
// Lets the hard-stage warning pass first.
constexpr float kHardBombDelay = 2;

UserDataService& Player() { return UserDataService::Instance(); }

}  // namespace

void GameManager::PrepareBoosters() {
  for (const std::string_view id :
       {BoosterConfig::BONUS_60S, BoosterConfig::UNDO, BoosterConfig::UNSCREW, BoosterConfig::UNLOCK_HOLE})
    Player().SetBoosterUsedTime(id, 0);

  const auto connect = [this](IBoosterButton& button, void (GameManager::*action)()) {
    // The buttons hold a handle instead of `this`, so a click that comes after the controller has
    // gone does nothing.
    button.OnClicked = [manager = Handle(this), action](bool use) {
      if (use && manager) std::invoke(action, *manager);
    };
  };
  connect(*undoBtn, &GameManager::OnUndoBtnClicked);
  connect(*unscrewBtn, &GameManager::Unscrew);
  connect(*retryBtn, &GameManager::ReplayLevelBtn);
  connect(*hammerBtn, &GameManager::HammerBooster);
}

bool GameManager::TakeBooster(std::string_view id, int stock) {
  // A booster that this level unlocks is free and leaves the stock alone. Otherwise a stock of 1
  // drops to 0 and the answer is true, while a stock of 0 stays and the answer is false.
  if (GameService::IsLevelUnlockBooster(id)) return true;
  if (stock > 0) Player().AddBooster(id, -1);
  return stock > 0;
}

bool GameManager::PauseForOffer(std::string_view id) {
  if (!GameService::GetBoosterConfig(id)) return false;
  // The caller must open an offer next, because only its answer clears this pause.
  isPaused = true;
  return true;
}

// The return type is deduced, so this definition has to stand above its first use.
auto GameManager::AfterOffer(void (GameManager::*act)()) {
  return [manager = Handle(this), act](bool taken, const BoosterConfig&) {
    if (!manager) return;
    // Cleared for a refusal too, and before the action, so that the action finds the game running.
    manager->isPaused = false;
    if (taken) std::invoke(act, *manager);
  };
}

void GameManager::ReplayLevelBtn() {
  if (IsTutorial() || isGameFinished || unsrcew) return;
  DeselectCurrentBolt();
  if (TakeBooster(BoosterConfig::RETRY, Player().BoosterReplay()))
    return GameService::Instance().PlayGame(false);
  if (!PauseForOffer(BoosterConfig::RETRY)) return;

  // Not made by `AfterOffer`, because a retry also needs the kind of payment for its event, and it
  // starts the stage again instead of acting on this one.
  const auto onAnswer = [manager = Handle(this)](bool taken, const BoosterConfig&, BoostItemType payment) {
    if (!manager) return;
    MivoAnalyticsHelper::LogLevelEvent(MivoAnalyticsHelper::retry);
    manager->isPaused = false;
    if (!taken) return;
    MivoAnalyticsHelper::LogLevelEvent(payment == BoostItemType::Ticked ? MivoAnalyticsHelper::retry_ticked
                                                                        : MivoAnalyticsHelper::retry_rv);
    GameService::Instance().PlayGame(false);
  };
  GameService::ShowRetryBooster(onAnswer, false);
}

void GameManager::HammerBooster() {
  if (!Interacable) return;
  DeselectCurrentBolt();
  if (TakeBooster(BoosterConfig::HAMMER, Player().BoosterHammer())) return BringOutHammer();
  if (PauseForOffer(BoosterConfig::HAMMER))
    GameService::ShowHammerBooster(AfterOffer(&GameManager::BringOutHammer));
}

void GameManager::BringOutHammer() {
  // The namespace is needed: inside this class the plain name means the method `HammerBooster`,
  // which hides the type.
  Instantiate(hammerTemplate).Require<pinfall::HammerBooster>().Init(level->Object());
}

void GameManager::Unscrew() {
  if (isGameFinished || unsrcew || IsTutorial() || !Interacable) return;
  DeselectCurrentBolt();
  if (TakeBooster(BoosterConfig::UNSCREW, Player().BoosterUnscrew())) return BeginUnscrew();
  if (PauseForOffer(BoosterConfig::UNSCREW))
    GameService::ShowUnscrewBooster(AfterOffer(&GameManager::BeginUnscrew));
}

void GameManager::BeginUnscrew() {
  // While this is set, replay, undo and a second unscrew are refused, so none of them can cut in
  // before the bolt is chosen.
  unsrcew = true;
  level->HightlightZarov(true);
  DeselectCurrentBolt();
}

void GameManager::OnUndoBtnClicked() {
  if (IsTutorial() || isGameFinished || unsrcew || !Interacable) return;
  DeselectCurrentBolt();
  if (TakeBooster(BoosterConfig::UNDO, Player().BoosterUndo())) return Undo();
  if (PauseForOffer(BoosterConfig::UNDO))
    GameService::ShowUndoBooster(AfterOffer(&GameManager::UndoWithSpares));
}

void GameManager::UndoWithSpares() {
  // When this is enabled, a stock of 0 becomes 2 and one more undo runs at once, so an accepted
  // offer gives three in all. Otherwise it gives just the one.
  if (FirebaseConfig::enableBuyBoosterItem) Player().AddBooster(BoosterConfig::UNDO, kSpareUndos);
  Undo();
}

void GameManager::Undo() {
  // Checks only what the step itself needs; payment and the other guards belong to the button's
  // handler.
  if (isGameFinished || !level) return;
  // An undo that is still settling would rebuild the joints in the middle of this one.
  undoRoutine.Stop();
  // The handle is kept so that the next undo can stop this one.
  undoRoutine = level->StartRoutine(level->IUndo());
  undoBtn->Refresh();
}

Routine GameManager::DoDropBomb() {
  if (IsHardLevel) co_await Seconds(kHardBombDelay);
  // Awaited, so this routine ends only when the base's drop has ended. On an easy stage the drop
  // starts without the delay.
  co_await BaseGameplay::DoDropBomb();
}

}  // namespace pinfall
