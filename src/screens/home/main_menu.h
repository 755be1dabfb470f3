#pragma once

#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/template.h"
#include "framework/gui/gui_base.h"

namespace pinfall {

class LevelItemView;
class ShopTicketManager;
class VisualStateSwitcher;
class WeeklyProgressionPanel;

// The home screen: three tabs under one ticket counter, and the queue of the popups that are due.
//
// The layout gives the shop and the skins a root each that fills the canvas. The counter covers its top 190
// units, and the tab bar its bottom 290.
class MainMenu : public GUIBase {
 public:
  enum Tab { MainPlay, Shop, Skins };

  // The view that was shown last.
  static inline Handle<MainMenu> instance;

  // Where flying tickets land, and the particles that each sets off.
  Handle<SceneObject> ticketIconTf;
  Template vfxRewardPrefab;
  Handle<ShopTicketManager> shopTicketManager;
  Handle<WeeklyProgressionPanel> weeklyProgressionPanel;

  // The level road's cells, first to last, and who stands on the current one.
  std::vector<Handle<LevelItemView>> levelItems;
  Handle<SceneObject> mascot;

  // Both by tab. A button's state 1 is selected.
  std::vector<Handle<VisualStateSwitcher>> buttonStates;
  std::vector<Handle<SceneObject>> contentRoot;
  // The two faces of the home tab: the level road, and the rooms.
  Handle<SceneObject> levelContent;
  Handle<SceneObject> buidlingContent;

  bool Show(const GUIParameters& parameter) override;
  void ActiveTab(int index);
  void OnCellRefreshCallback(LevelItemView& view);

  // Flies tickets from `source` into the counter. `doneAll` does not run when the scene changes first: to pay
  // tickets, use `TicketFlight`.
  void DoAnimTicket(SceneObject& source, int amount, Action doneAll);

  // These three do nothing while there is no home view.
  static void TryActiveHome();
  // Opens the shop at the VIP pass of that many days.
  static void FocusShopVipPass(int pack);
  // Opens the shop at a position from 0 to 1: now, or when the home is next shown.
  static void FocusShopOnEnable(float scroll);

  void OnPlayButtonClick();
  void OnSettingButtonClick();
  void OnCustomizeButtonClick();
  void LogHomeTabClicked();
  void LogShopTabClicked();
  void LogSkinTabClicked();

  // For developers: shows a room, counted from 1, unbuilt.
  void CheatLoadRoom(int roomId);

 private:
  // Times are real times.
  struct RunState {
    // The queue has come as far as the offers before.
    bool FirstEnter = false;
    double lastTimeShowIAPPopup = 0;
    double lastTimeshowVip = -100000;
    // In the current round of offers.
    bool ShowedStarterPack = false;
    bool ShowedRemoveAdPack = false;
    // Below 0 when the shop has not been asked for.
    float scrollToShop = -1;
  };
  static inline PerRun<RunState> run;

  void OnEnable() override { _CheckFocusShopOnEnable(); }
  void _CheckFocusShopOnEnable();  // NOLINT(bugprone-reserved-identifier): the name is fixed
  void FillLevelRoad();
  void OnTicketArrived();

  Routine CheckShowQueuePopup();
  Routine CheckWeeklyProgresion();
  Routine IFillWeeklyBar();
  Routine IOfferWeeklyRewards();
  // Each is true when it has opened a popup.
  static bool CheckAndShowWeeklyProgression();
  static bool CheckWelcomeBackReward();
  static bool CheckDailyBonusPopup();
  static bool CheckVipSubscriptionPopup();
  static bool CheckAndShowStarterPack();
  static bool CheckVipPromote();

  // The least time between two offers, in seconds.
  static int ShowIAPPopupAtHomeInterval();
  static bool IsOfferTooSoon();
  static void ShowOffer(int screen, const GUIParameters& parameter = {});
};

}  // namespace pinfall
