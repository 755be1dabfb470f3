/*
 * Builds the home screen's object tree in code and hands the parts that move or change later to
 * its `MainMenu`. The root gets three pages, of which the home page holds the level road, the
 * rooms and the widgets. The tab bar, the settings button and the ticket counter are added to the
 * root instead, so switching pages leaves them in place. The view is created first because the
 * builders store parts in it and bind clicks to it.
 */
#include "screens/home/daily_bonus_button.h"
#include "screens/home/home_layout.h"
#include "screens/home/main_menu.h"
#include "screens/home/weekly_progression_panel.h"
#include "screens/kit/kit.h"
#include "screens/rooms/enable_buidling_mode.h"
#include "screens/rooms/main_content_build.h"
#include "screens/screen_templates.h"
#include "screens/shop/shop_widgets.h"
#include "screens/skins/ui_skin.h"

namespace pinfall {
namespace {

constexpr Place kTicketPlace{{-335, kHomeCountersY}, {300, 84}};
constexpr Vec2 kWeeklyAt{0, 690};

// Three down each side, from row 0; `side` is -1 or 1.
constexpr Place SideButton(float side, float row) { return {{side * 445, 470 - row * 165}, {140, 146}}; }

void AddWidgets(SceneObject& widgets, MainMenu& view) {
  // Row 0 is at height 470 and each row is 165 lower, so `SideButton(1, 2)` lies at (445, 140).
  AddDailyBonusButton(widgets, SideButton(-1, 0));
  AddVipButton(widgets, SideButton(1, 0));
  AddStarterPackButton(widgets, SideButton(1, 1));
  AddRemoveAdsButton(widgets, SideButton(1, 2));

  Button& customize = AddIconButton(widgets, "Customize", "icons/wrench", Hue::Teal, SideButton(-1, 1));
  customize.onClick.Add(&view, &MainMenu::OnCustomizeButtonClick);
  widgets.Add<EnableBuidlingMode>().targets = {customize.Object()};
  view.weeklyProgressionPanel = AddWeeklyProgressionPanel(widgets, kWeeklyAt);
}

void BuildTicketSparks(SceneObject& root) {
  SetRect(root, {});
  ParticleSettings& sparks = AddStarBurst(root).settings;
  sparks.burst = 6;
  sparks.speed = {300, 550};
}

void Build(SceneObject& root) {
  AddCanvas(root);
  MainMenu& view = root.Add<MainMenu>();
  SceneObject& home = AddRect(root, "HomeTab");
  SceneObject& shop = AddRect(root, "ShopTab");
  SceneObject& skins = AddRect(root, "SkinsTab");
  // Must keep the order of the `AddTab` calls in `AddTabBar`, which number the tabs 0, 1 and 2.
  view.contentRoot = {home, shop, skins};
  view.shopTicketManager = BuildTicketShop(shop);
  BuildSkinShop(skins);
  shop.SetActive(false);
  skins.SetActive(false);

  AddLevelRoad(home, view);
  MainContentBuild& rooms = AddRooms(home);
  view.buidlingContent = rooms.Object();
  SceneObject& widgets = AddRect(home, "Widgets");
  AddWidgets(widgets, view);

  SceneObject& tabBar = AddTabBar(root, view);
  Button& settings = AddIconButton(root, "Settings", "icons/gear", Hue::Blue, {{445, kHomeCountersY}});
  settings.onClick.Add(&view, &MainMenu::OnSettingButtonClick);
  // Set this late because the tab bar and the settings button do not exist yet when the rooms are
  // built.
  rooms.listHideUI = {widgets, tabBar, settings.Object()};

  view.ticketIconTf = AddTicketPanel(root, "home", kTicketPlace).icon;
  view.vfxRewardPrefab = {"TicketSparks", BuildTicketSparks};
}

}  // namespace

Template MainMenuTemplate() { return {"MainMenu", Build}; }

}  // namespace pinfall
