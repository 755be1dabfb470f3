/*
 * Decides how a booster's button looks, introduces new boosters and reports taps through
 * OnClicked. Start reads whether the booster is new or free, and Refresh turns that with the stock
 * into a look, again whenever the player's boosters change. New boosters queue in the shared
 * `introductions` list, and the stage stays paused until the last one has finished. UndoButton
 * adds a state for when nothing can be undone.
 */
#include "screens/ingame/power_up_button.h"

#include <fmt/core.h>

#include "engine/core/preferences.h"
#include "engine/tween/tweens.h"
#include "framework/gui/gui_manager_base.h"
#include "game/config/booster_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/screens/system_screen_data.h"
#include "game/services/game_service.h"
#include "puzzle/session/game_manager.h"

namespace pinfall {
namespace {

constexpr float kIntroductionDelay = 1;

// A callback that resumes this stage, and no later one.
auto PauseLevel() {
  // The pause takes effect as soon as this is called, while the caller is still preparing the
  // popup. The returned callback accepts any arguments, so it fits popups with different
  // signatures.
  GameManager::instance->isPaused = true;
  return [manager = GameManager::instance](auto&&...) {
    if (manager) manager->isPaused = false;
  };
}

}  // namespace

void PowerUpButton::OnEnable() {
  UserDataService::Instance().OnBoosterchanged.Add(this, &PowerUpButton::Refresh);
}

void PowerUpButton::OnDisable() {
  // The service may be gone before the button when the game shuts down, so it is checked before it
  // is used.
  if (UserDataService::IsInstanceValid()) UserDataService::Instance().OnBoosterchanged.RemoveAll(this);
}

void PowerUpButton::Start() {
  firstTime = Preferences::GetInt(IntroductionKey()) == 0;
  isFree = GameService::IsLevelUnlockBooster(id);
  Refresh();
  // Only even level indexes introduce a booster: 4 can, 5 cannot. Otherwise firstTime stays true,
  // and the first tap explains it instead.
  if (!firstTime || GameService::CurrentLevelIndex() % 2 != 0 || !GameService::IsBoosterUnlocked(id)) return;

  MarkIntroduced();
  GameManager::instance->isPaused = true;
  // Buttons from an earlier scene may have left dead handles. Left in, they would keep the size
  // above 1, and no tutorial would start.
  std::erase_if(*introductions, [](const auto& button) { return !button; });
  introductions->emplace_back(this);
  // Only the first in the queue starts the chain. With two new boosters, the second finds a size
  // of 2 and waits until EndIntroduction of the first calls its ShowTutorial.
  if (introductions->size() == 1) Tweens::DelayedCall(*this, kIntroductionDelay, [this] { ShowTutorial(); });
}

void PowerUpButton::MarkIntroduced() {
  Preferences::SetInt(IntroductionKey(), 1);
  Preferences::Save();
  firstTime = false;
}

void PowerUpButton::ShowTutorial() {
  GameService::ShowBoosterTutorial(id, [button = Handle(this)](const BoosterConfig& booster) {
    // The popup can outlast the button, so the handle is tested before use.
    if (!button) return;
    GameManager::instance->ShowClaimBooster(booster.iconInGame, button->Object(),
                                            [button] { button->EndIntroduction(); });
  });
}

void PowerUpButton::EndIntroduction() {
  UserDataService::Instance().AddBooster(id, 1);
  std::erase(*introductions, this);
  if (introductions->empty()) {
    GameManager::instance->isPaused = false;
  } else {
    introductions->front()->ShowTutorial();
  }
}

void PowerUpButton::Refresh() {
  const BoosterConfig* booster = GameService::GetBoosterConfig(id);
  if (booster) unlockLevelTxt->text = fmt::format("Level {0}", booster->unlockLevel);
  // Without a config the button counts as unlocked, and a free booster is not locked whatever the
  // level.
  isLock = booster && !isFree && !GameService::IsBoosterUnlocked(id);
  visualState->SetState(isFree ? "Free" : isLock ? "Lock" : firstTime ? "FirstTime" : "Normal");

  const int amount = GetBoosterAmount();
  amountTxt->text = std::to_string(amount);
  amountTxt->Object().Parent()->SetActive(FirebaseConfig::enableBuyBoosterItem && !isFree && !isLock &&
                                          amount > 0);
}

int PowerUpButton::GetBoosterAmount() const {
  UserDataService& player = UserDataService::Instance();
  if (id == BoosterConfig::UNDO) return player.BoosterUndo();
  if (id == BoosterConfig::RETRY) return player.BoosterReplay();
  if (id == BoosterConfig::UNSCREW) return player.BoosterUnscrew();
  return id == BoosterConfig::HAMMER ? player.BoosterHammer() : 0;
}

void PowerUpButton::OnButtonClick() {
  if (GameManager::instance->IsTutorial() || isLock) return;
  firstTime ? ExplainOnTap() : Click(true);
}

void PowerUpButton::ExplainOnTap() {
  MarkIntroduced();
  Refresh();
  // PauseLevel is called only if there is a config to explain. Otherwise the stage would pause
  // with no popup to resume it.
  if (GameService::GetBoosterConfig(id)) GameService::ShowBoosterTutorial(id, PauseLevel());
  Click(false);
}

void PowerUpButton::Click(bool use) const {
  if (OnClicked) OnClicked(use);
}

void UndoButton::Refresh() {
  PowerUpButton::Refresh();
  canUndo = GameManager::instance && GameManager::instance->level && GameManager::instance->level->CanUndo();
  // The base has already chosen a look. Leaving here keeps "Lock" from being replaced by
  // "Disable".
  if (isLock) return;
  if (!canUndo) visualState->SetState("Disable");
  // "Disable" may have just replaced "Free", so the tag is set again by hand and a free undo stays
  // marked while greyed out.
  freeBadge->SetActive(isFree);
  if (isFree) addBadge->SetActive(false);
}

void UndoButton::OnButtonClick() {
  if (GameManager::instance->IsTutorial()) return;
  if (firstTime) return ExplainOnTap();
  if (!canUndo) {
    Gui::Show(
        GUIName::GUI_MessagePopupHandler,
        {MessagePopupData{.title = "WARNING", .description = "You can't undo", .OnClose = PauseLevel()}});
  }
  Click(canUndo);
}

}  // namespace pinfall
