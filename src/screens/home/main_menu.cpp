/*
 * Runs the home screen: it shows the tabs, fills a short stretch of the level road and opens
 * popups. Show prepares the content first, then selects the home tab and starts the popup queue.
 * The road has a fixed set of cells, so FillLevelRoad chooses which levels they display, and
 * OnCellRefreshCallback moves the mascot to the current one.
 */
#include "screens/home/main_menu.h"

#include "engine/core/log.h"
#include "engine/ui/visual_state_switcher.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/services/ads_service.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_event_names.h"
#include "game/screens/gui_name.h"
#include "game/screens/system_screen_data.h"
#include "game/services/audio_controller.h"
#include "game/services/game_service.h"
#include "screens/home/level_item_view.h"
#include "screens/home/tab_content.h"
#include "screens/home/weekly_progression_panel.h"
#include "screens/rooms/main_content_build.h"
#include "screens/shop/shop_ticket_manager.h"

namespace pinfall {

bool MainMenu::Show(const GUIParameters& parameter) {
  // Set first, so that static calls such as TryActiveHome reach this view.
  instance = this;
  AudioController::Instance().PlayBgMusic(SoundName::bgm_menu);
  AdsService::Instance().ShowBanner();
  weeklyProgressionPanel->Refresh();

  const bool building = GameService::IsEnableBuildingMode();
  levelContent->SetActive(!building);
  buidlingContent->SetActive(building);
  FillLevelRoad();
  shopTicketManager->Init();
  ActiveTab(MainPlay);

  StartRoutine(CheckShowQueuePopup());
  Log::Info("CurrentLevel: {} - CurrentLevelIndex: {}", GameService::CurrentLevel(),
            GameService::CurrentLevelIndex());
  return GUIBase::Show(parameter);
}

// With 5 cells and 100 levels the latest start is 96. Level 50 shows 49 to 53, one passed level
// first; level 95 shows 94 to 98, and level 96 already shows 96 to 100.
void MainMenu::FillLevelRoad() {
  const int latestStart = GameService::MaxLevel() - static_cast<int>(levelItems.size()) + 1;
  int level = GameService::CurrentLevel() - 1;
  // One step before the road's end, it already shows the last stretch.
  if (std::max(level, 1) + 1 >= latestStart) level = latestStart;
  // Level 1 would start at 0, and a road shorter than the cells would start even lower.
  level = std::max(level, 1);

  for (LevelItemView& cell : Alive(levelItems)) {
    cell.SetData({level++});
    OnCellRefreshCallback(cell);
  }
}

// Works in whichever order the cells refresh. If the old cell comes first, it hides the mascot and
// the new one shows it again; if the new one comes first, the old cell is no longer the parent and
// leaves it alone.
void MainMenu::OnCellRefreshCallback(LevelItemView& view) {
  if (view.Data().level == GameService::CurrentLevel()) {
    mascot->SetParent(&view.Object(), Keep::Local);
    mascot->SetLocalPosition({});
    mascot->SetActive(true);
  } else if (mascot->Parent() == &view.Object()) {
    // It keeps its parent: a root object would go with the scene, which this view outlives.
    mascot->SetActive(false);
  }
}

void MainMenu::ActiveTab(int index) {
  for (int tab = 0; tab < std::ssize(buttonStates); ++tab) buttonStates[tab]->SetState(tab == index ? 1 : 0);
  for (int tab = 0; tab < std::ssize(contentRoot); ++tab) {
    contentRoot[tab]->SetActive(tab == index);
    // OnShow follows SetActive, so the content is already switched on when it runs. A tab without
    // an ITabContent is just shown.
    if (auto* content = contentRoot[tab]->Get<ITabContent>(); content && tab == index) content->OnShow();
  }
}

void MainMenu::TryActiveHome() {
  if (instance) instance->ActiveTab(MainPlay);
}

void MainMenu::OnPlayButtonClick() {
  AnalyticService::Log(MivoEventNames::impression_home_play);
  // Play starts from the popup's callback, not from this click. The callback captures nothing, so
  // it does not depend on this view.
  Gui::Show(GUIName::GUI_SelectBoosterPopupHandler,
            {SelectBoosterPopupData{.OnPlay = [] { GameService::Instance().PlayGameFromStart(); }}});
}

void MainMenu::OnSettingButtonClick() { Gui::Show(GUIName::GUI_SettingsHandler); }

void MainMenu::OnCustomizeButtonClick() {
  Gui::Show(GUIName::GUI_MessagePopupHandler,
            {MessagePopupData{"COMING SOON", "UNLOCKED IN UPCOMING UPDATES"}});
}

void MainMenu::LogHomeTabClicked() { AnalyticService::Log(MivoEventNames::impression_home); }
void MainMenu::LogShopTabClicked() { AnalyticService::Log(MivoEventNames::impression_shop); }
void MainMenu::LogSkinTabClicked() { AnalyticService::Log(MivoEventNames::impression_skin); }

void MainMenu::CheatLoadRoom(int roomId) {
  buidlingContent->Require<MainContentBuild>().CheatLoadRoom(roomId);
}

}  // namespace pinfall
