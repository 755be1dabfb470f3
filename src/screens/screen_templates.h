#pragma once

#include "engine/scene/template.h"

// The template of each screen's view, in the order of their ids. Each is defined in the view's layout file;
// its root has the view and a canvas.

namespace pinfall {

Template LoadingTemplate();
Template MainMenuTemplate();
Template PauseTemplate();
Template TimeUpTemplate();
Template SettingsTemplate();
Template BoosterTemplate();
Template GameConfigTemplate();
Template BoosterTutorialTemplate();
Template PopupTicketTemplate();
Template RemoveAdsPopupTemplate();
Template StarterPackPopupTemplate();
Template LoadingOverlayTemplate();
Template MessagePopupTemplate();
Template VipSubscriptionPopupTemplate();
Template DailyLoginPopupTemplate();
Template VipSubscriptionPromotePopupTemplate();
Template BuildCompleteRewardPopupTemplate();
Template SelectBoosterPopupTemplate();
Template NoInternetConnectionPopupTemplate();
Template WelcomeBackRewardTemplate();
Template WeeklyEventProgressionPopupTemplate();
Template WeeklyEventInfoPopupTemplate();
Template CollectRewardPopupTemplate();
Template WinningStreakPopupTemplate();

}  // namespace pinfall
