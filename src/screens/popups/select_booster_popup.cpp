/*
 * Prepares the popup for each showing: the level, the slots, the streak and, on an unlocking
 * level, the booster to give away. The free slot is chosen in Show, but its overlay waits for
 * OnEndShowing. A set `boosterSelectSlotTutorial` is what IsFree reports.
 */
#include "screens/popups/select_booster_popup.h"

#include <fmt/core.h>

#include "framework/gui/gui_manager_base.h"
#include "game/config/booster_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/progression/winning_streak.h"
#include "game/screens/gui_name.h"
#include "game/services/game_service.h"

namespace pinfall {

bool SelectBoosterPopup::IsLevelUnlock(std::string_view id) { return GameService::IsLevelUnlockBooster(id); }

bool SelectBoosterPopup::IsUnlocked(std::string_view boosterId) {
  return GameService::IsBoosterUnlocked(boosterId);
}

bool SelectBoosterPopup::Show(const GUIParameters& parameter) {
  if (!parameter.empty()) data = ParameterAs<Data>(parameter);
  const int level = GameService::CurrentLevel();
  levelText->text = fmt::format("LEVEL {0}", level);

  // Must precede the reset below, because it needs the old handle to put the slot back under its
  // usual parent.
  CloseTutorial();
  boosterSelectSlotTutorial = nullptr;
  for (BoosterSelectSlot& slot : Alive(boosterSelectSlots)) {
    slot.OnSelectBooster.Add(this, &SelectBoosterPopup::OnBoosterSelected);
    slot.Init("");
    // Once a slot is chosen IsFree holds, so the first match wins; another try gives nothing away.
    if (!IsTryAgain() && !IsFree() && IsLevelUnlock(slot.BoosterId())) boosterSelectSlotTutorial = slot;
  }
  UserDataService::Instance().ClearAllEquipedBooster();

  contentVS->SetState(IsTryAgain() ? 1 : 0);
  // Look 0 is the locked streak, so lengths are shifted by one: no wins give 1, three wins give 4.
  winningStreakVS->SetState(level >= WinningStreak::kFirstLevel ? WinningStreak::GetWinningStreak() + 1 : 0);
  return GUIBase::Show(parameter);
}

void SelectBoosterPopup::OnEndShowing() {
  GUIBase::OnEndShowing();
  // A quick player has taken the booster while the popup was still coming in.
  if (!IsFree() || boosterSelectSlotTutorial->IsSelected()) return;

  BoosterSelectSlot& slot = *boosterSelectSlotTutorial;
  tutorialGroup->SetActive(true);
  tutText->text = GameService::GetBoosterConfig(slot.BoosterId())->tutotialDescription;
  hand->SetPosition(slot.Object().Position());
  // Lifts the slot out of the row and into the overlay; CloseTutorial undoes this.
  slot.Object().SetParent(boosterTutParent.Get());
  slot.SetFree();
}

void SelectBoosterPopup::CloseTutorial() {
  // The handle stays set, so IsFree remains true until the next Show.
  if (IsFree()) boosterSelectSlotTutorial->Object().SetParent(boosterParent.Get());
  tutorialGroup->SetActive(false);
}

void SelectBoosterPopup::OnPlayBtnClicked() {
  if (data && data->OnPlay) data->OnPlay();
  Hide({});
}

void SelectBoosterPopup::OnCloseBtnClicked() {
  if (data && data->OnClose) data->OnClose();
  Hide({});
}

void SelectBoosterPopup::OnWinningStreakInfoClicked() { Gui::Show(GUIName::GUI_WinningStreakHandler); }

}  // namespace pinfall
