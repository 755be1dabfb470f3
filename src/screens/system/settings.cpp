/*
 * Opens the developer screen on the fifth tap within one showing; the count starts again with each
 * Show and after the screen is opened.
 */
#include "screens/system/settings.h"

#include "framework/gui/gui_manager_base.h"
#include "game/screens/gui_name.h"

namespace pinfall {
namespace {

constexpr int kTapsForDeveloperScreen = 5;

}  // namespace

bool Settings::Show(const GUIParameters& parameter) {
  count = 0;
  return SwitchesView::Show(parameter);
}

void Settings::OnShowConfigClicked() {
  if (++count < kTapsForDeveloperScreen) return;
  Gui::Show(GUIName::GUI_GameConfigHandler);
  count = 0;
}

}  // namespace pinfall
