#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/gui/gui_base.h"
#include "game/screens/level_screen_data.h"
#include "screens/popups/booster_select_slot.h"

namespace pinfall {

// The way into a level: the choice of boosters to start with, and the winning streak.
class SelectBoosterPopup : public GUIBase {
 public:
  using Data = SelectBoosterPopupData;

  static constexpr char kTryAgain[] = "tryagain";

  Handle<Text> levelText;
  std::vector<Handle<BoosterSelectSlot>> boosterSelectSlots;
  Handle<SceneObject> boosterParent;
  // A normal start, and another try.
  Handle<VisualStateSwitcher> contentVS;
  // No streak yet at this level, then one look for each length from 0.
  Handle<VisualStateSwitcher> winningStreakVS;

  // The overlay that gives a booster away on the level where it unlocks.
  Handle<SceneObject> tutorialGroup;
  Handle<Text> tutText;
  Handle<SceneObject> hand;
  // Holds that booster's slot above the overlay.
  Handle<SceneObject> boosterTutParent;

  bool Show(const GUIParameters& parameter) override;
  void OnEndShowing() override;

  void OnPlayBtnClicked();
  void OnCloseBtnClicked();
  void OnWinningStreakInfoClicked();

  bool IsFree() const { return static_cast<bool>(boosterSelectSlotTutorial); }
  static bool IsLevelUnlock(std::string_view id);
  static bool IsUnlocked(std::string_view boosterId);

 private:
  bool IsTryAgain() const { return data && data->state == kTryAgain; }
  void OnBoosterSelected(BoosterSelectSlot& slot);
  void GiveFreeBooster();
  void CloseTutorial();
  static void Offer(const BoosterConfig& booster);
  void LogImpression(std::string_view id) const;
  static void LogEvent(std::string_view id, BoostItemType payment);

  std::optional<Data> data;
  Handle<BoosterSelectSlot> boosterSelectSlotTutorial;
};

}  // namespace pinfall
