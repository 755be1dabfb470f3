/*
 * Builds the calendar button and gives its DailyBonusButton the two handles it needs: the button
 * to listen to and the badge that Refresh toggles.
 */
#include "screens/home/daily_bonus_button.h"
#include "screens/kit/kit.h"

namespace pinfall {

DailyBonusButton& AddDailyBonusButton(SceneObject& parent, const Place& place) {
  Button& button = AddIconButton(parent, "Daily", "icons/calendar", Hue::Orange, place);
  DailyBonusButton& daily = button.Object().Add<DailyBonusButton>();
  daily.button = button;
  daily.checkIcon = AddBadge(FaceOf(button), "Waiting", "!").object;
  AddPulse(*daily.checkIcon, 0.18f);
  return daily;
}

}  // namespace pinfall
