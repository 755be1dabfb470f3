/*
 * Maps each developer switch to an integer preference of its own. Getters read the preference on
 * each call and setters write it through, so no copy is held here that could go stale.
 */
#include "game/dev/dev_tool.h"

#include "engine/core/preferences.h"

namespace pinfall {
namespace {

// These keys name values already stored on devices. Renaming one makes its switch lose the stored
// setting.
constexpr std::string_view kShowGameplayDevTool = "gm_show_gameplay_devtool";
constexpr std::string_view kDisableAds = "gm_disable_ads";
constexpr std::string_view kDebugMode = "gm_debug_mode";
constexpr std::string_view kHideGameplayUI = "gm_hide_gameplay_ui";
constexpr std::string_view kShowReporterOnStart = "gm_show_reporter_on_start";
constexpr std::string_view kUseDebugLevelUrl = "gm_use_debug_level_url";

// Exactly 1 counts as on; any other stored number reads as off.
bool IsOn(std::string_view key) { return Preferences::GetInt(key) == 1; }

void Switch(std::string_view key, bool on) {
  Preferences::SetInt(key, on ? 1 : 0);
  // Saved at once, so that a run that is killed soon afterwards keeps the switch.
  Preferences::Save();
}

}  // namespace

bool DevTool::ShowGameplayDevTool() { return IsOn(kShowGameplayDevTool); }
void DevTool::SetShowGameplayDevTool(bool on) { Switch(kShowGameplayDevTool, on); }

bool DevTool::DisableAds() { return IsOn(kDisableAds); }
void DevTool::SetDisableAds(bool on) { Switch(kDisableAds, on); }

bool DevTool::DebugMode() { return IsOn(kDebugMode); }
void DevTool::SetDebugMode(bool on) { Switch(kDebugMode, on); }

bool DevTool::HideGameplayUI() { return IsOn(kHideGameplayUI); }
void DevTool::SetHideGameplayUI(bool on) { Switch(kHideGameplayUI, on); }

bool DevTool::ShowReporterOnStart() { return IsOn(kShowReporterOnStart); }
void DevTool::SetShowReporterOnStart(bool on) { Switch(kShowReporterOnStart, on); }

bool DevTool::UseDebugLevelUrl() { return IsOn(kUseDebugLevelUrl); }
void DevTool::SetUseDebugLevelUrl(bool on) { Switch(kUseDebugLevelUrl, on); }

}  // namespace pinfall
