/*
 * Gives the screens of the game fixed numbers, without gaps from 0 to 23, for calls such as
 * `ShowGUI`.
 */
#pragma once

namespace pinfall {

// The screen ids. Each is the index of the screen's handler in the screen manager's list.
struct GUIName {
  // The numbers are positions, so the order here and the order of the manager's list must change
  // together. An id put in the middle would shift all that follow it.
  static constexpr int GUI_LoadingHandler = 0;
  static constexpr int GUI_MainMenuHandler = 1;
  static constexpr int GUI_PauseHandler = 2;
  static constexpr int GUI_TimeUpHandler = 3;
  static constexpr int GUI_SettingsHandler = 4;
  static constexpr int GUI_BoosterHandler = 5;
  static constexpr int GUI_GameConfigHandler = 6;
  static constexpr int GUI_BoosterTutorialHandler = 7;
  static constexpr int GUI_PopupTicketHandler = 8;
  static constexpr int GUI_RemoveAdsPopupHandler = 9;
  static constexpr int GUI_StarterPackPopupHandler = 10;
  static constexpr int GUI_LoadingOverlayHandler = 11;
  static constexpr int GUI_MessagePopupHandler = 12;
  static constexpr int GUI_VipSubscriptionPopupHandler = 13;
  static constexpr int GUI_DailyLoginPopupHandler = 14;
  static constexpr int GUI_VipSubPromotePopupHandler = 15;
  static constexpr int GUI_BuildCompleteRewardPopupHandler = 16;
  static constexpr int GUI_SelectBoosterPopupHandler = 17;
  static constexpr int GUI_NoInternetConnectionPopupHandler = 18;
  static constexpr int GUI_WelcomeBackRewardHandler = 19;
  static constexpr int GUI_WeeklyEventProgressionPopupHandler = 20;
  static constexpr int GUI_WeeklyEventInfoPopupHandler = 21;
  static constexpr int GUI_CollectRewardPopupHandler = 22;
  static constexpr int GUI_WinningStreakHandler = 23;

  // One more than the highest id, as the ids start at 0. A screen added at the end would take 24
  // and raise this to 25.
  static constexpr int kCount = 24;
};

}  // namespace pinfall
