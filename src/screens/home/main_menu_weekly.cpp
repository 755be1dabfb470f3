/*
 * Runs the weekly event's share of the home's popup queue. A new event is announced first, and
 * that ends the queue. Otherwise the bar plays the points gained, and then the uncollected rewards
 * are offered one at a time. The caller awaits all of this, so nothing later in the queue overlaps
 * it.
 */
#include "engine/core/record_json.h"
#include "framework/gui/gui_manager_base.h"
#include "game/data/entries.h"
#include "game/progression/weekly_progression_service.h"
#include "game/screens/gui_name.h"
#include "game/screens/home_screen_data.h"
#include "game/services/game_service.h"
#include "screens/home/main_menu.h"
#include "screens/home/weekly_progression_panel.h"

namespace pinfall {
namespace {

constexpr float kRewardGap = 0.5f;
constexpr float kPauseAfterRewards = 0.15f;

// Null once no uncollected reward is left, which ends the loop in `IOfferWeeklyRewards`.
const RewardData* NextReward() {
  return FindEntry(WeeklyProgressionService::Instance().GetProgressionSavedData()->collectedRewards,
                   &RewardData::isCollected, false);
}

void OfferReward(const RewardData& reward) {
  Gui::Show(GUIName::GUI_CollectRewardPopupHandler,
            {CollectRewardPopupData{
                .reward = reward,
                .icon = WeeklyProgressionService::Instance().GetRewardIcon(reward.type, reward.value),
                .amount = reward.quantity,
                .onClaim = [](const RewardData& claimed) {
                  // The loop relies on this marking the reward as collected. As long as the mark
                  // is missing, `NextReward` finds the same one again.
                  WeeklyProgressionService::Instance().Collect(claimed);
                }}});
}

}  // namespace

bool MainMenu::CheckAndShowWeeklyProgression() {
  if (!WeeklyProgressionService::IsActive() || !WeeklyProgressionService::HasNewEvent()) return false;
  // Cleared before the popup opens, so one event is announced once. The mark survives while the
  // event is inactive, because the check above returns first.
  WeeklyProgressionService::SetHasNewEvent(false);
  Gui::Show(GUIName::GUI_WeeklyEventInfoPopupHandler,
            {WeeklyEventInfoPopupData{[] { GameService::Instance().PlayGameWithBooster(); }}});
  return true;
}

Routine MainMenu::CheckWeeklyProgresion() {
  WeeklyProgressionService& weekly = WeeklyProgressionService::Instance();
  Log::Info("[WeeklyProgressionService] CheckWeeklyProgresion: {}",
            ToJson(*weekly.GetProgressionSavedData()).Dump());
  co_await IFillWeeklyBar();
  co_await EndOfFrame();
  // The bar has used up the saved segments by now, so this shows the step in progress.
  weeklyProgressionPanel->Refresh();
  if (weekly.HasReward()) co_await IOfferWeeklyRewards();
}

Routine MainMenu::IFillWeeklyBar() {
  // Shared, because the bar plays on when the home is left and this routine stops.
  const auto isFilled = std::make_shared<bool>(false);
  // False means that there is nothing to play and the callback will not run, so waiting for it
  // would never end.
  if (weeklyProgressionPanel->PlayGainedPoints([isFilled] { *isFilled = true; }))
    co_await Until([isFilled] { return *isFilled; });
}

Routine MainMenu::IOfferWeeklyRewards() {
  while (const RewardData* reward = NextReward()) {
    OfferReward(*reward);
    // Gives the popup time to open, since the wait below would otherwise take one that is not up
    // yet for closed.
    co_await Seconds(kRewardGap);
    co_await Until([] { return !Gui::IsShowed(GUIName::GUI_CollectRewardPopupHandler); });
    co_await Seconds(kRewardGap);
  }
  co_await Seconds(kPauseAfterRewards);
}

}  // namespace pinfall
