/*
 * Holds the behaviour of three weekly event popups: the ladder, its explanation and the handing
 * out of a prize. The ladder and the prize listen to the weekly service from Show until Hide, so
 * they can follow a week that starts or ends while they are open. Callbacks that arrive with the
 * popup data start the game or pay the reward.
 */
#include "screens/popups/weekly_event_popups.h"

#include <fmt/format.h>

#include "framework/gui/gui_manager_base.h"
#include "game/progression/weekly_progression_service.h"
#include "game/screens/gui_name.h"
#include "game/services/audio_controller.h"
#include "game/services/game_service.h"
#include "screens/home/weekly_progression_panel.h"
#include "screens/popups/weekly_progression_list.h"

namespace pinfall {

bool WeeklyEventProgressionPopup::Show(const GUIParameters& parameter) {
  weeklyProgressionPanel->Init();
  UpdateList();
  // Opening the ladder counts as having seen the new event.
  WeeklyProgressionService::SetHasNewEvent(false);
  WeeklyProgressionService::Instance().OnEventStart.Add(this, &WeeklyEventProgressionPopup::OnEventStart);
  return GUIBase::Show(parameter);
}

void WeeklyEventProgressionPopup::Hide(const GUIParameters& parameter) {
  WeeklyProgressionService::Instance().OnEventStart.RemoveAll(this);
  GUIBase::Hide(parameter);
}

// Rebuilds the rows from the config and the saved level, on showing and again when an event
// starts. At level 4, step 3 is claimed, step 4 is current and step 5 is neither.
void WeeklyEventProgressionPopup::UpdateList() {
  WeeklyProgressionService& weekly = WeeklyProgressionService::Instance();
  const int current = weekly.GetProgressionSavedData()->progressionData.level;
  std::vector<WeeklyProgressionListItem::Data> rows;
  for (const WeeklyProgression& step : weekly.Config().progressions) {
    rows.push_back({.level = step.level,
                    .isClaimed = step.level < current,
                    .icon = weekly.GetStepIcon(step.level),
                    .quantity = step.rewards.empty() ? 0 : step.rewards.front().quantity,
                    .isCurrent = step.level == current,
                    .require = step.require});
  }
  weeklyProgressionList->Init(std::move(rows));
  // Has to follow Init, since the jump looks the level up in the rows that Init stored.
  weeklyProgressionList->JumpToLevel(current);
}

void WeeklyEventProgressionPopup::OnInfoButtonClicked() {
  Gui::Show(GUIName::GUI_WeeklyEventInfoPopupHandler,
            {WeeklyEventInfoPopup::Data{[] { GameService::Instance().PlayGameWithBooster(); }}});
}

bool WeeklyEventInfoPopup::Show(const GUIParameters& parameter) {
  // Without data the popup gets an empty OnPlay, and the play button then just closes it.
  data = ParameterAs<Data>(parameter).value_or(Data{});
  return GUIBase::Show(parameter);
}

void WeeklyEventInfoPopup::OnPlayButtonClicked() {
  // The popup is hidden before the game is started, so it is out of the way of whatever `play`
  // opens.
  Hide({});
  if (const Action play = data.OnPlay) play();
}

bool CollectRewardPopup::Show(const GUIParameters& parameter) {
  data = ParameterAs<Data>(parameter);
  // Without data the icon and the amount keep what they showed before, and a claim pays nothing.
  if (data) {
    rewardIcon->sprite = data->icon ? data->icon : fallbackIcon;
    // An amount of 5 becomes "<size=60>x</size>5", which gives the x a size of its own beside the
    // number.
    rewardAmountText->text = fmt::format("<size=60>x</size>{0}", data->amount);
  }
  AudioController::TryPlaySFX(SoundName::reward_claim);
  WeeklyProgressionService::Instance().OnEventEnd.Add(this, &CollectRewardPopup::OnEventEnd);
  return GUIBase::Show(parameter);
}

void CollectRewardPopup::Hide(const GUIParameters& parameter) {
  WeeklyProgressionService::Instance().OnEventEnd.RemoveAll(this);
  GUIBase::Hide(parameter);
}

// The new week has nothing of the old one's to pay, and a claim that pays nothing must not be offered.
void CollectRewardPopup::OnEventEnd() {
  // Emptied before hiding, so a click that still lands on the claim button finds nothing to pay.
  data.reset();
  Hide({});
}

void CollectRewardPopup::OnClaimButtonClicked() {
  // Takes the data out before paying. A second click, or one made while the callback runs, finds
  // it empty, so a reward is paid once per showing.
  const std::optional<Data> claimed = std::exchange(data, std::nullopt);
  if (claimed && claimed->onClaim) claimed->onClaim(claimed->reward);
  Hide({});
}

}  // namespace pinfall
