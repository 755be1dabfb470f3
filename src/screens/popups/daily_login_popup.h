#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/gui/gui_base.h"

namespace pinfall {

// One day of the login calendar.
class DailyBonusItem : public Component {
 public:
  static constexpr Color CurrentDayColor = Color::Hex(0x62b11c);
  static constexpr Color ClaimedColor = Color::Hex(0x835425);
  static constexpr Color Day7 = Color::Hex(0xe1310e);
  static constexpr Color Day16 = Color::Hex(0x877959);

  Handle<Text> txtDay;
  Handle<Text> txtRewardAmount;
  // For a coming day, for today and for a past day.
  std::vector<Sprite> backgroundSprites;
  Handle<Image> backgroundImage;
  // Shown once the day is claimed, and while it can be.
  Handle<SceneObject> checkTicket;
  Handle<SceneObject> shine;

  // `day` and `curDay` are calendar days, from 1; `lastClaimDay` is a playing day.
  void Init(int day, int reward, int curDay, int lastClaimDay);
};

// Seven days of tickets. The calendar moves on by one with each claim, of which a playing day has one; an ad
// adds one more ticket.
class DailyLoginPopup : public GUIBase {
 public:
  static constexpr int kDays = 7;

  // In calendar order.
  std::vector<Handle<DailyBonusItem>> items;
  Handle<Button> claim;
  Handle<Button> claimBonus;

  static int GetTicketAmount(int day) { return day == kDays ? 2 : 1; }

  bool Show(const GUIParameters& parameter) override;
  void OnClaim();
  void OnClaimBonus();
  void OnCloseBtnClicked();

 private:
  void Start() override;
  void Refresh();
  void ClaimToday();
  void OnBonusWatched();
  Routine IHideSoon();

  // Today's tickets, and today's bonus, have been taken.
  bool claimClick = false;
  bool claimBonusClick = false;
  bool canClose = true;
  // The bonus is on its way, and the popup will close itself.
  bool isLeaving = false;
};

}  // namespace pinfall
