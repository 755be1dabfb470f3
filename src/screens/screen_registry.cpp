#include "screens/screen_registry.h"

#include "engine/core/strings.h"
#include "game/screens/gui_name.h"
#include "screens/kit/popup.h"
#include "screens/screen_handlers.h"
#include "screens/screen_templates.h"

namespace pinfall {
namespace {

enum class Transition { Cut, Pop };

struct ScreenEntry {
  int id;
  int sortingOrder;
  Transition transition;
  Template view;
  GUIHideAction hideAction;
  GUIHandlerBase& (*addHandler)(SceneObject& manager);
};

template <class Handler>
ScreenEntry Screen(int id, int sortingOrder, Transition transition, Template view,
                   GUIHideAction hideAction = GUIHideAction::Disable) {
  return {
      id, sortingOrder, transition, std::move(view), hideAction, [](SceneObject& manager) -> GUIHandlerBase& {
        return manager.AddChild(ShortTypeName(typeid(Handler))).Add<Handler>();
      }};
}

// From back to front: every screen stands above whatever opens it.
std::vector<ScreenEntry> ScreenTable() {
  return {
      // The home lies under everything.
      Screen<MainMenuHandler>(GUIName::GUI_MainMenuHandler, 100, Transition::Cut, MainMenuTemplate()),
      // From here on, all stand above a level's own interface and its tools.
      Screen<PauseHandler>(GUIName::GUI_PauseHandler, 2000, Transition::Pop, PauseTemplate()),
      // Opened by the level.
      Screen<TimeUpHandler>(GUIName::GUI_TimeUpHandler, 2100, Transition::Pop, TimeUpTemplate()),
      // Opened by the home.
      Screen<SettingsHandler>(GUIName::GUI_SettingsHandler, 2200, Transition::Pop, SettingsTemplate()),
      // Opened by the settings, and can open most of what follows.
      Screen<GameConfigHandler>(GUIName::GUI_GameConfigHandler, 2300, Transition::Pop, GameConfigTemplate()),
      // Opened by the home.
      Screen<DailyLoginPopupHandler>(GUIName::GUI_DailyLoginPopupHandler, 2400, Transition::Pop,
                                     DailyLoginPopupTemplate()),
      // Opened by the home.
      Screen<WelcomeBackRewardHandler>(GUIName::GUI_WelcomeBackRewardHandler, 2500, Transition::Pop,
                                       WelcomeBackRewardTemplate()),
      // Opened by a finished room.
      Screen<BuildCompleteRewardPopupHandler>(GUIName::GUI_BuildCompleteRewardPopupHandler, 2600,
                                              Transition::Pop, BuildCompleteRewardPopupTemplate()),
      // Opened by the home's weekly panel.
      Screen<WeeklyEventProgressionPopupHandler>(GUIName::GUI_WeeklyEventProgressionPopupHandler, 2700,
                                                 Transition::Pop, WeeklyEventProgressionPopupTemplate()),
      // Opened by the home and by the weekly milestones.
      Screen<WeeklyEventInfoPopupHandler>(GUIName::GUI_WeeklyEventInfoPopupHandler, 2800, Transition::Pop,
                                          WeeklyEventInfoPopupTemplate()),
      // Opened by the home.
      Screen<CollectRewardPopupHandler>(GUIName::GUI_CollectRewardPopupHandler, 2900, Transition::Pop,
                                        CollectRewardPopupTemplate()),
      // Opened by every way into a level, and by the pause screen.
      Screen<SelectBoosterPopupHandler>(GUIName::GUI_SelectBoosterPopupHandler, 3000, Transition::Pop,
                                        SelectBoosterPopupTemplate()),
      // Opened by the booster choice.
      Screen<WinningStreakPopupHandler>(GUIName::GUI_WinningStreakHandler, 3100, Transition::Pop,
                                        WinningStreakPopupTemplate()),
      // Opened by the level, the time-up screen and the booster choice.
      Screen<BoosterHandler>(GUIName::GUI_BoosterHandler, 3200, Transition::Pop, BoosterTemplate()),
      // Opened by the level.
      Screen<BoosterTutorialHandler>(GUIName::GUI_BoosterTutorialHandler, 3300, Transition::Pop,
                                     BoosterTutorialTemplate()),
      // Opened by the booster offer and by every ticket counter.
      Screen<PopupTicketHandler>(GUIName::GUI_PopupTicketHandler, 3400, Transition::Pop,
                                 PopupTicketTemplate()),
      // Opened by the home.
      Screen<RemoveAdsPopupHandler>(GUIName::GUI_RemoveAdsPopupHandler, 3500, Transition::Pop,
                                    RemoveAdsPopupTemplate()),
      // Opened by the home.
      Screen<StarterPackPopupHandler>(GUIName::GUI_StarterPackPopupHandler, 3600, Transition::Pop,
                                      StarterPackPopupTemplate()),
      // Opened by the home.
      Screen<VipSubscriptionPromotePopupHandler>(GUIName::GUI_VipSubPromotePopupHandler, 3700,
                                                 Transition::Pop, VipSubscriptionPromotePopupTemplate()),
      // Opened by the home, and after a pass is bought anywhere.
      Screen<VipSubscriptionPopupHandler>(GUIName::GUI_VipSubscriptionPopupHandler, 3800, Transition::Pop,
                                          VipSubscriptionPopupTemplate()),
      // Opened by anything above in this table.
      Screen<MessagePopupHandler>(GUIName::GUI_MessagePopupHandler, 3900, Transition::Pop,
                                  MessagePopupTemplate()),
      // Covers whatever has started a purchase.
      Screen<LoadingOverlayHandler>(GUIName::GUI_LoadingOverlayHandler, 4000, Transition::Pop,
                                    LoadingOverlayTemplate()),
      // Covers a change of scene.
      Screen<LoadingHandler>(GUIName::GUI_LoadingHandler, 4100, Transition::Cut, LoadingTemplate()),
      // Can hold up start-up, so it covers even the loading screen.
      Screen<NoInternetConnectionPopupHandler>(GUIName::GUI_NoInternetConnectionPopupHandler, 4200,
                                               Transition::Pop, NoInternetConnectionPopupTemplate()),
  };
}

// The screen's own template, with what the table decides.
Template ViewTemplate(const ScreenEntry& screen) {
  return {screen.view.name, [screen](SceneObject& root) {
            screen.view.build(root);
            root.Require<Canvas>().sortingOrder = screen.sortingOrder;
            if (screen.transition != Transition::Pop) return;
            root.Require<GUIBase>().animController = root.Add<Animator>();
            if (auto* motion = root.GetInChildren<PopupMotion>()) motion->popsInOnEnable = false;
          }};
}

void BuildManager(SceneObject& root) {
  GUIManager& manager = root.Add<GUIManager>();
  manager.listHandler.resize(GUIName::kCount);
  SceneObject& views = root.AddChild("GUIRoot");

  for (const ScreenEntry& screen : ScreenTable()) {
    GUIHandlerBase& handler = screen.addHandler(root);
    manager.listHandler.at(screen.id) = handler;
    handler.guiName = screen.view.name;
    handler.rootGUI = views;
    handler.hideAction = screen.hideAction;
    if (screen.view) handler.guiTemplateObj = ViewTemplate(screen);
    if (screen.transition == Transition::Pop) {
      handler.guiAnimType = GUIAnimationType::AnimationClip;
      handler.showAnimClip = PopupMotion::ShowClip();
      handler.hideAnimClip = PopupMotion::HideClip();
    }
  }
}

}  // namespace

Template GUIManagerTemplate() { return {"GUIManager", BuildManager}; }

}  // namespace pinfall
