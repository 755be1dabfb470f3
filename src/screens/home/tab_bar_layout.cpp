/*
 * Builds the bar at the bottom of the home and connects its three tabs to `MainMenu`. Each tab
 * stores its `VisualStateSwitcher` in `view.buttonStates`, through which its look can be changed,
 * and its click passes its index to `ActiveTab`. Logging is added as a second click handler.
 */
#include "engine/core/input.h"
#include "engine/core/strings.h"
#include "screens/home/home_layout.h"
#include "screens/home/main_menu.h"
#include "screens/kit/kit.h"

namespace pinfall {
namespace {

constexpr float kBarHeight = 160;
constexpr float kTabWidth = kCanvasSize.x / 3;
// How far the selected tab stands above the bar.
constexpr float kRise = 22;

// Tabs are added in the order of their indices; `column` is -1, 0 or 1.
Button& AddTab(SceneObject& bar, MainMenu& view, const std::string& name, float column) {
  Button& button = AddButton(bar, name, "",
                             {{column * kTabWidth, -kBarHeight / 2}, {kTabWidth, kBarHeight}, Anchor::kTop});
  SceneObject& tab = button.Object();
  // Hangs from its top edge, 22 above the bar. Its height adds that rise to the bar and the banner
  // clearance, so it ends level with the bar's lower edge.
  SceneObject& plate = AddImage(tab, "Selected", "ui/tab_selected",
                                {.at = {0, kRise},
                                 .size = {kTabWidth, kRise + kBarHeight + kBannerClearance},
                                 .anchor = Anchor::kTop,
                                 .pivot = {0.5f, 1}})
                           .Object();
  SceneObject& face = AddRect(tab, "Face");
  AddPressEffect(tab, face);
  SceneObject& icon = AddIcon(face, "Icon", "icons/" + ToLower(name), {}, 92).Object();
  AddText(face, "Label", ToUpper(name), OutlinedText(36), {{0, -52}, {kTabWidth, 46}});

  // Returns the function that applies a look. The handle and the numbers are copied into it,
  // because it runs long after `AddTab` has returned.
  const auto pose = [icon = Handle(icon)](float height, float scale) {
    return [=] {
      icon->SetLocalPosition({0, height});
      icon->SetLocalScale(scale);
    };
  };
  auto& looks = tab.Add<VisualStateSwitcher>();
  looks.AddLook("Normal", {}, pose(16, 1));
  // The selected icon sits 16 higher than the normal one and is 1.3 times as large.
  looks.AddLook("Active", {plate}, pose(32, 1.3f));

  // Must be read before the switcher is added: the size is 0 for the first tab, then 1 and 2.
  const int index = static_cast<int>(view.buttonStates.size());
  view.buttonStates.emplace_back(looks);
  button.onClick.Add(&view, [&view, index] { view.ActiveTab(index); });
  return button;
}

}  // namespace

SceneObject& AddTabBar(SceneObject& root, MainMenu& view) {
  Image& picture = AddImage(root, "TabBar", "ui/tab_bar",
                            {.size = {kCanvasSize.x, kBarHeight + kBannerClearance},
                             .anchor = Anchor::kBottom,
                             .pivot = {0.5f, 0}});
  picture.blocksPointer = true;
  SceneObject& bar = picture.Object();
  // The order of calls sets the index and the last argument sets the place: Home is index 0 in the
  // middle, Shop index 1 on the left.
  AddTab(bar, view, "Home", 0).onClick.Add(&view, &MainMenu::LogHomeTabClicked);
  AddTab(bar, view, "Shop", -1).onClick.Add(&view, &MainMenu::LogShopTabClicked);
  AddTab(bar, view, "Skins", 1).onClick.Add(&view, &MainMenu::LogSkinTabClicked);
  return bar;
}

}  // namespace pinfall
