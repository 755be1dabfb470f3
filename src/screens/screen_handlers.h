/*
 * Gives each screen a C++ type of its own and leaves all behaviour to GUIHandlerBase. The
 * registry's Screen<Handler> adds the handler by that type and names its child object under the
 * manager with ShortTypeName, so renaming a class here also renames its object.
 */
#pragma once

#include "framework/gui/gui_handler_base.h"

// One handler class for each screen, in the order of their ids. They differ only in what the registry sets.

namespace pinfall {

// This and MainMenuHandler are the two registered with Transition::Cut, so the registry gives them
// no show or hide clip.
class LoadingHandler : public GUIHandlerBase {};
class MainMenuHandler : public GUIHandlerBase {};
class PauseHandler : public GUIHandlerBase {};
class TimeUpHandler : public GUIHandlerBase {};
class SettingsHandler : public GUIHandlerBase {};
class BoosterHandler : public GUIHandlerBase {};
class GameConfigHandler : public GUIHandlerBase {};
class BoosterTutorialHandler : public GUIHandlerBase {};
class PopupTicketHandler : public GUIHandlerBase {};
class RemoveAdsPopupHandler : public GUIHandlerBase {};
class StarterPackPopupHandler : public GUIHandlerBase {};
class LoadingOverlayHandler : public GUIHandlerBase {};
class MessagePopupHandler : public GUIHandlerBase {};
class VipSubscriptionPopupHandler : public GUIHandlerBase {};
class DailyLoginPopupHandler : public GUIHandlerBase {};
class VipSubscriptionPromotePopupHandler : public GUIHandlerBase {};
class BuildCompleteRewardPopupHandler : public GUIHandlerBase {};
class SelectBoosterPopupHandler : public GUIHandlerBase {};
class NoInternetConnectionPopupHandler : public GUIHandlerBase {};
class WelcomeBackRewardHandler : public GUIHandlerBase {};
class WeeklyEventProgressionPopupHandler : public GUIHandlerBase {};
class WeeklyEventInfoPopupHandler : public GUIHandlerBase {};
class CollectRewardPopupHandler : public GUIHandlerBase {};
// Its id is GUI_WinningStreakHandler, without the "Popup" of the class name.
class WinningStreakPopupHandler : public GUIHandlerBase {};

}  // namespace pinfall
